/*
 * Simulates one particle effect on the processor, a step in each lateUpdate(). Living particles
 * age and move first and new ones are emitted afterwards, so a new particle is first moved in the
 * next step. Two flags track the run: emitting_ ends with a cycle that does not loop, while
 * playing_ lasts until the last particle has died; stop() clears both at once. The system is in
 * the render registry only between onEnable() and onDisable().
 */
#include "engine/fx/ParticleSystem.h"

#include "engine/Runtime.h"
#include "engine/math/Quaternion.h"
#include "engine/platform/Trace.h"
#include "engine/render/RenderRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Shorter cycles would loop without end inside one frame.
constexpr float ShortestCycle = 0.001f;

} // namespace

ParticleSystem::ParticleSystem(const ParticleSystem& other) : Component(other), settings_(other.settings_) {}

float ParticleSystem::cycleLength() const {
    // The lower bound also keeps the remainder in emitFor() from dividing by zero.
    return std::max(settings_.duration, ShortestCycle);
}

void ParticleSystem::play() {
    // Only a running emission blocks a new start: once it has ended, play() begins again and
    // leftover particles live on.
    if (emitting_) {
        return;
    }
    playing_ = true;
    emitting_ = true;
    time_ = 0.0f;
    owed_ = 0.0f;
    // Takes one number from the runtime's generator as seed; the directions then draw from this
    // system's own.
    random_.reseed(Runtime::current().random().next());
    Trace::record("effect_played", {{"object", name()}});
    emit(settings_.burst);
}

void ParticleSystem::stop(bool clearParticles) {
    playing_ = false;
    emitting_ = false;
    if (clearParticles) {
        particles_.clear();
    }
}

void ParticleSystem::onEnable() {
    Runtime::current().service<RenderRegistry>().add(this);
    if (settings_.playOnAwake) {
        play();
    }
}

void ParticleSystem::onDisable() {
    Runtime::current().service<RenderRegistry>().remove(this);
    stop(true);
}

void ParticleSystem::lateUpdate() {
    float deltaTime = Time::deltaTime();
    age(deltaTime);
    if (emitting_) {
        emitFor(deltaTime);
    }
    if (playing_ && !emitting_ && particles_.empty()) {
        playing_ = false;
    }
}

void ParticleSystem::age(float deltaTime) {
    // Expired particles go first, so the age share used for the colour below stays under 1.
    std::erase_if(particles_, [deltaTime](Particle& particle) {
        particle.age += deltaTime;
        return particle.age >= particle.lifetime;
    });
    Vector3 pull{0.0f, -settings_.gravity * deltaTime, 0.0f};
    for (Particle& particle : particles_) {
        particle.velocity += pull;
        particle.position += particle.velocity * deltaTime;
        if (settings_.endColor) {
            particle.color =
                Color::lerp(settings_.color, *settings_.endColor, particle.age / particle.lifetime);
        }
    }
}

void ParticleSystem::emitFor(float deltaTime) {
    float cycle = cycleLength();
    float emitting = deltaTime;
    time_ += deltaTime;
    bool cycleEnded = time_ >= cycle;
    if (cycleEnded && !settings_.loop) {
        emitting -= time_ - cycle; // only the part of the frame before the end emits
    }
    // Fractions carry over between frames: a rate of 10 at 0.016 seconds owes 0.16 a frame, so the
    // seventh frame reaches 1.12, emits one and keeps 0.12.
    owed_ += settings_.rate * std::max(0.0f, emitting);
    int due = static_cast<int>(std::floor(owed_));
    owed_ -= static_cast<float>(due);
    emit(due);
    if (!cycleEnded) {
        return;
    }
    if (settings_.loop) {
        // Keeps the overshoot so cycles do not drift. A frame spanning several cycles still gives
        // one burst.
        time_ = std::fmod(time_, cycle);
        emit(settings_.burst);
    } else {
        time_ = cycle;
        emitting_ = false;
    }
}

void ParticleSystem::emit(int count) {
    // Room turns negative if the maximum is lowered below the living count; the loop then adds
    // nothing.
    int room = settings_.maxParticles - static_cast<int>(particles_.size());
    count = std::min(count, room);
    Vector3 origin = transform()->position();
    for (int i = 0; i < count; ++i) {
        Vector3 velocity = direction() * settings_.speed;
        particles_.push_back({origin, velocity, settings_.color, settings_.size, 0.0f,
                              std::max(settings_.lifetime, ShortestCycle)});
    }
}

Vector3 ParticleSystem::direction() {
    // Uniform over the spherical cap around forward that the cone cuts out.
    float cosLimit = std::cos(Mathf::clamp(settings_.coneAngle, 0.0f, 180.0f) * Mathf::Deg2Rad);
    // An even draw of the cosine covers the cap evenly, where an even draw of the angle would
    // crowd the middle. With a 90-degree cone, a draw of 0.5 gives cosine 0.5, which is 60 degrees
    // off forward.
    float cosTheta = Mathf::lerp(1.0f, cosLimit, random_.value());
    float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
    float phi = 2.0f * Mathf::PI * random_.value();
    Vector3 local{sinTheta * std::cos(phi), sinTheta * std::sin(phi), cosTheta};
    return transform()->rotation() * local;
}

} // namespace engine
