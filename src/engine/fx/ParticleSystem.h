#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/time/Random.h"

#include <optional>
#include <vector>

namespace engine {

struct ParticleSettings {
    float duration = 1.0f;    // seconds of one emission cycle
    bool loop = false;        // a new cycle starts at the end of each one
    bool playOnAwake = false; // plays each time the system is enabled
    float rate = 10.0f;       // particles per second while emitting
    int burst = 0;            // particles at once at the start of each cycle
    float lifetime = 1.0f;    // seconds a particle lives
    float speed = 2.0f;       // units per second at birth
    float size = 0.1f;        // units across
    Color color = Color::white();
    std::optional<Color> endColor{}; // reached at the end of a particle's life; unset: no change
    float coneAngle = 25.0f;         // degrees around the object's forward; 180 sprays every way
    float gravity = 0.0f;            // units per second squared, pulling down
    int maxParticles = 1000;
};

// One live particle, in world space.
struct Particle {
    Vector3 position;
    Vector3 velocity;
    Color color;
    float size = 0.0f;
    float age = 0.0f;      // seconds
    float lifetime = 0.0f; // seconds
};

// A simple emitter, simulated in scaled time after the frame's animations, so particles leave
// from where the animated object ends up. Particles are born at the object's position and fly
// off within a cone around its forward; they live in world space, so moving the object leaves
// them behind. Each play draws its seed from the runtime's random source: a run with the same
// seed sprays the same particles.
//
// play() starts an emission cycle (nothing happens while one is running). isPlaying() holds from
// play() until stop(), or until a system that does not loop has ended its cycle and its last
// particle has died; isAlive() also holds after stop() while particles remain. Disabling the
// system, or deactivating its object, stops it and clears its particles.
class ParticleSystem : public Component {
public:
    ParticleSystem() = default;
    explicit ParticleSystem(ParticleSettings settings) : settings_(std::move(settings)) {}
    // A copy keeps the settings and has no particles.
    ParticleSystem(const ParticleSystem& other);

    ParticleSettings& settings() { return settings_; }
    const ParticleSettings& settings() const { return settings_; }
    float duration() const { return settings_.duration; }
    bool loop() const { return settings_.loop; }

    void play();
    // Ends the emission; without `clear` the particles already out live on.
    void stop(bool clear = false);
    void clear() { particles_.clear(); }

    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    bool isAlive() const { return emitting_ || !particles_.empty(); }
    // Seconds into the current emission cycle.
    float time() const { return time_; }
    const std::vector<Particle>& particles() const { return particles_; }

    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override;

private:
    float cycleLength() const;
    void age(float deltaTime);
    void emitFor(float deltaTime);
    void emit(int count);
    Vector3 direction();

    ParticleSettings settings_;
    std::vector<Particle> particles_;
    RandomSource random_;
    bool playing_ = false;
    bool emitting_ = false;
    float time_ = 0.0f;
    float owed_ = 0.0f; // fractional particles carried to the next frame
};

} // namespace engine
