#include "engine/physics/DynamicsWorld.h"

#include "engine/Runtime.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/StaticColliders.h"
#include "engine/time/Clock.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

namespace engine {
namespace {

// Pairs by layer: a body's user index is its layer and its second user index the mask of layers
// it collides with; a static's user index is its layer, and statics never pair with each other.
class LayerFilter final : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override {
        const auto* a = static_cast<const btCollisionObject*>(proxy0->m_clientObject);
        const auto* b = static_cast<const btCollisionObject*>(proxy1->m_clientObject);
        bool aStatic = a->isStaticObject();
        bool bStatic = b->isStaticObject();
        if (aStatic && bStatic) {
            return false;
        }
        return (aStatic || LayerMask::contains(a->getUserIndex2(), b->getUserIndex())) &&
               (bStatic || LayerMask::contains(b->getUserIndex2(), a->getUserIndex()));
    }
};

} // namespace

struct DynamicsWorld::Bullet {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    LayerFilter filter;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

DynamicsWorld::DynamicsWorld() : bullet_(std::make_unique<Bullet>()), world_(&bullet_->world) {
    world_->getPairCache()->setOverlapFilterCallback(&bullet_->filter);
    // Sleeping bodies keep their bounds: only what moves is updated in the broadphase.
    world_->setForceUpdateAllAabbs(false);
    // Bullet's own setting, one for the process: a body still this long (seconds) falls asleep.
    gDeactivationTime = 1.0f;
    statics_ = std::make_unique<StaticColliders>(*world_);
    Runtime::current().addFrameHook(FramePhase::PhysicsStep, [this] { step(Time::fixedDeltaTime()); });
}

DynamicsWorld::~DynamicsWorld() = default;

void DynamicsWorld::join(Participant* participant) {
    participants_.push_back(participant);
}

void DynamicsWorld::leave(Participant* participant) {
    std::erase(participants_, participant);
}

void DynamicsWorld::exclude(const Collider* collider) {
    excluded_.insert(collider);
}

void DynamicsWorld::include(const Collider* collider) {
    excluded_.erase(collider);
}

void DynamicsWorld::step(float seconds) {
    if (participants_.empty()) {
        return;
    }
    for (Participant* participant : participants_) {
        participant->beforeStep();
    }
    // Before the test for sleep: a static that moved or went wakes what lay on it.
    PhysicsWorld& physics = Runtime::current().service<PhysicsWorld>();
    statics_->sync(physics.colliders(), excluded_);
    if (std::none_of(participants_.begin(), participants_.end(), [](const Participant* p) { return p->awake(); })) {
        return;
    }
    world_->setGravity(bullet::toBullet(physics.gravity()));
    float substep = seconds / Substeps;
    for (int i = 0; i < Substeps; ++i) {
        world_->stepSimulation(substep, 1, substep);
    }
    for (Participant* participant : participants_) {
        participant->afterStep();
    }
}

} // namespace engine
