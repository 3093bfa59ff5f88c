/*
 * Switches a figure between its animator and a simulated fall. While the ragdoll is off, each late
 * update records the limbs' motion; switching on stops the animator, stores the standing pose and
 * builds the bodies from that motion. Switching off drops the bodies, restores the pose and starts
 * the animator again. `on_` holds what was asked for, while `body_` also needs an active component
 * and a pelvis, so the ragdoll can be on without a body.
 */
#include "engine/anim/RagdollUtility.h"

#include "engine/anim/Animator.h"
#include "engine/anim/RagdollBody.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"

#include <algorithm>

namespace engine {

RagdollUtility::RagdollUtility() = default;

// Only the setup is copied. The bodies, found limbs and recorded motion belong to the other
// figure's transforms.
RagdollUtility::RagdollUtility(const RagdollUtility& other)
    : Component(other), settings_(other.settings_), animator_(other.animator_),
      carryOverVelocity_(other.carryOverVelocity_) {}

RagdollUtility::~RagdollUtility() = default;

void RagdollUtility::setAnimator(Animator* animator) {
    animator_ = animator;
}

Animator* RagdollUtility::findAnimator() {
    if (!animator_) {
        animator_ = gameObject()->getComponentInChildren<Animator>(true);
    }
    return animator_.get();
}

// The search runs once, even if it finds nothing, so joints added or renamed later are not picked
// up.
const std::array<Ref<Transform>, LimbCount>& RagdollUtility::limbs() {
    if (!limbsFound_) {
        std::array<Transform*, LimbCount> found = findLimbs(*transform(), settings_.bones);
        std::copy(found.begin(), found.end(), limbs_.begin());
        limbsFound_ = true;
    }
    return limbs_;
}

void RagdollUtility::enableRagdoll() {
    if (on_) {
        return;
    }
    on_ = true;
    if (Animator* animator = findAnimator()) {
        animator->setEnabled(false);
    }
    const auto& joints = limbs();
    // The pose must be stored before the fall starts, since the bodies then overwrite the joints.
    for (int i = 0; i < LimbCount; ++i) {
        if (Transform* joint = joints[i].get()) {
            standingPoses_[i] = {joint->localPosition(), joint->localRotation()};
        }
    }
    startFall();
    // Cleared only after `startFall`, which reads it to decide whether the recorded motion may be
    // used.
    tracking_ = false;
}

void RagdollUtility::disableRagdoll() {
    if (!on_) {
        return;
    }
    on_ = false;
    bool simulated = body_ != nullptr;
    // The body knows where it last saw the root, so it has to be asked before it is destroyed.
    bool placedByOthers = simulated && body_->rootPlacedByOthers();
    body_.reset();
    standUp(!simulated || placedByOthers);
    if (Animator* animator = findAnimator()) {
        animator->setEnabled(true);
    }
    tracking_ = false;
}

// A ragdoll that is on but has no body counts as resting.
bool RagdollUtility::isResting() const {
    return on_ && (!body_ || !body_->awake());
}

void RagdollUtility::addImpulseAtPosition(Vector3 impulse, Vector3 point) {
    if (body_) {
        body_->push(impulse, point);
    } else {
        // The point is kept relative to the figure, so the blow still lands on the same spot if
        // the figure moves before it falls. A later blow replaces this one.
        blow_ = Blow{impulse, point - transform()->position()};
    }
}

void RagdollUtility::startFall() {
    const auto& joints = limbs();
    if (body_ || !isActiveAndEnabled() || !joints[0]) {
        return;
    }
    RagdollBody::Setup setup;
    setup.root = transform();
    // A fall restarted by `onEnable` begins at rest, because `tracking_` stays false while the
    // ragdoll is on.
    const bool carried = carryOverVelocity_ && tracking_;
    const std::array<LimbMotion::Velocity, LimbCount> velocities =
        carried ? motion_.velocities() : std::array<LimbMotion::Velocity, LimbCount>{};
    for (int i = 0; i < LimbCount; ++i) {
        setup.joints[i] = joints[i].get();
        if (carried) {
            setup.motions[i] = {velocities[i].linear, velocities[i].angular};
        }
    }
    setup.mass = settings_.mass;
    setup.layer = gameObject()->layer();
    setup.collisionLayers = settings_.collisionLayers;
    for (Collider* collider : gameObject()->getComponentsInChildren<Collider>(true)) {
        setup.ownColliders.push_back(collider);
    }
    body_ = std::make_unique<RagdollBody>(setup);
    if (blow_) {
        body_->push(blow_->impulse, transform()->position() + blow_->offset);
        blow_.reset();
    }
}

// The joints take their standing pose again, and the figure moves over to where its hips lay.
void RagdollUtility::standUp(bool placedByOthers) {
    const auto& joints = limbs();
    Transform* pelvis = joints[0].get();
    // Read before the joints are reset, which moves the pelvis.
    Vector3 lying = pelvis ? pelvis->position() : Vector3::zero();
    for (int i = 0; i < LimbCount; ++i) {
        if (Transform* joint = joints[i].get()) {
            joint->setLocalPosition(standingPoses_[i].position);
            joint->setLocalRotation(standingPoses_[i].rotation);
        }
    }
    if (pelvis && !placedByOthers) {
        // If the hips lay at (3, 0.2, 1) and now stand at (1, 1, 1), the figure moves 2 along x
        // and keeps its height.
        Vector3 shift = lying - pelvis->position();
        transform()->setPosition(transform()->position() + Vector3{shift.x, 0.0f, shift.z});
    }
}

void RagdollUtility::onEnable() {
    if (on_) {
        startFall();
    }
}

void RagdollUtility::onDisable() {
    // `on_` and the standing pose are left alone, so `onEnable` can start a new fall and standing
    // up still restores the pose from before the first.
    body_.reset();
}

void RagdollUtility::lateUpdate() {
    if (!on_) {
        track();
    }
}

void RagdollUtility::track() {
    const auto& joints = limbs();
    std::array<Transform*, LimbCount> present{};
    for (int i = 0; i < LimbCount; ++i) {
        present[i] = joints[i].get();
    }
    // The first frame after a pause passes false: it only supplies a starting pose, and the next
    // one can be measured against it.
    motion_.record(present, Time::deltaTime(), tracking_);
    tracking_ = true;
}

} // namespace engine
