#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

class Animator;

struct RagdollSettings {
    float floorHeight = 0.0f;  // world height the body comes to rest on
    float bodyHeight = 1.8f;   // units from the object's origin (the feet) to the top of the body
    float gravity = 9.81f;     // units per second squared
    float slideDamping = 0.4f; // seconds until a carried-over slide along the floor is down to 1%
};

// A stand-in for a physics ragdoll. Switched on, the animator stops driving the body, which
// goes limp: it drops under gravity to the floor and topples about its feet until it lies flat,
// backwards, or along its motion when it carries over the velocity it had. The fall steps with
// the physics steps (scaled time), so a run with the same input falls the same way. Switched
// off, the animator drives again and the body stands up where it lies, unless something else
// has turned it meanwhile (a reset placing it at its start pose, say).
class RagdollUtility : public Component {
public:
    RagdollUtility() = default;
    // A copy keeps the settings and starts switched off.
    RagdollUtility(const RagdollUtility& other);

    void enableRagdoll();
    void disableRagdoll();
    bool isRagdollOn() const { return on_; }

    // On by default: the fall starts with the body's velocity over the last frame.
    bool carryOverVelocity() const { return carryOverVelocity_; }
    void setCarryOverVelocity(bool carry) { carryOverVelocity_ = carry; }

    // The animator that drives the body; by default the first one on the object or below it.
    void setAnimator(Animator* animator);
    RagdollSettings& settings() { return settings_; }
    const RagdollSettings& settings() const { return settings_; }

    void fixedUpdate() override;
    void lateUpdate() override;

private:
    Animator* findAnimator();
    void fall(float deltaTime);
    void topple(float deltaTime);

    RagdollSettings settings_;
    Ref<Animator> animator_;
    bool carryOverVelocity_ = true;
    bool on_ = false;

    Quaternion upright_;
    Quaternion lastSetRotation_;
    Vector3 fallAxis_;
    Vector3 velocity_;
    float angle_ = 0.0f;        // degrees from upright
    float angularSpeed_ = 0.0f; // degrees per second
    bool grounded_ = false;

    Vector3 lastPosition_;
    Vector3 measuredVelocity_;
    bool tracking_ = false;
};

} // namespace engine
