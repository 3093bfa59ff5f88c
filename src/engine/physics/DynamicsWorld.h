#pragma once

#include <memory>
#include <unordered_set>
#include <vector>

class btDiscreteDynamicsWorld;

namespace engine {

class Collider;
class StaticColliders;

// The world that loose bodies (ragdolls) fall through, on Bullet. The scene's colliders stand in
// it as static shapes, mirrored before every step; each step is one fixed physics step of scaled
// time, cut into equal substeps, single-threaded, so the same run falls the same way. When every
// body sleeps, Bullet is not stepped at all.
// Only engine sources include this header: it hands out the Bullet world itself.
class DynamicsWorld {
public:
    // Something that owns bodies in the world: it is told around every step that runs.
    class Participant {
    public:
        virtual ~Participant() = default;
        // Before a step: the participant may move or wake its bodies.
        virtual void beforeStep() = 0;
        // Whether any of its bodies still moves; when nothing does, the step is skipped.
        virtual bool awake() const = 0;
        // After a step: the participant reads back where its bodies went.
        virtual void afterStep() = 0;
    };

    static constexpr int Substeps = 2;

    DynamicsWorld();
    ~DynamicsWorld();
    DynamicsWorld(const DynamicsWorld&) = delete;
    DynamicsWorld& operator=(const DynamicsWorld&) = delete;

    btDiscreteDynamicsWorld& bullet() { return *world_; }

    // Participants are stepped in the order they joined.
    void join(Participant* participant);
    void leave(Participant* participant);
    // A participant's own colliders are its bodies, not obstacles: they are left out of the mirror.
    void exclude(const Collider* collider);
    void include(const Collider* collider);

    // One fixed step of `seconds`; the runtime calls it after each fixed step's hooks.
    void step(float seconds);

private:
    struct Bullet;
    std::unique_ptr<Bullet> bullet_;
    btDiscreteDynamicsWorld* world_ = nullptr;
    std::unique_ptr<StaticColliders> statics_;
    std::vector<Participant*> participants_;
    std::unordered_set<const Collider*> excluded_;
};

} // namespace engine
