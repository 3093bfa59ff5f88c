#pragma once

#include "engine/anim/LimbMotion.h"
#include "engine/anim/RagdollLimbs.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"

#include <array>
#include <memory>
#include <optional>

namespace engine {

class Animator;
class RagdollBody;

struct RagdollSettings {
    float mass = 70.0f; // kilograms, shared out among the limbs as a body's weight is
    // The layers whose colliders the limbs land on and knock against, and the other ragdolls
    // whose layers it names.
    int collisionLayers = Physics::DefaultRaycastLayers;
    HumanBones bones;
};

// A ragdoll on the figure below this object, whose joints (found by the names in the settings,
// from the hips down) each carry a limb. Switched on, the animator stops driving the body and every
// limb becomes a rigid body shaped from its own meshes, joined to its parent within human limits,
// falling among the scene's colliders until it comes to rest. The fall steps with the physics
// steps (scaled time), so slow motion slows it by its factor, a pause holds it and the same run
// falls the same way. Switched off, the animator drives again and the figure stands up where its
// hips lie, unless something else has placed it meanwhile (a reset to its start pose, say).
// A figure without the hips joint goes limp but does not fall.
class RagdollUtility : public Component {
public:
    RagdollUtility();
    // A copy keeps the settings and starts switched off.
    RagdollUtility(const RagdollUtility& other);
    ~RagdollUtility() override;

    void enableRagdoll();
    void disableRagdoll();
    bool isRagdollOn() const { return on_; }
    // Switched on, and no limb moves any more.
    bool isResting() const;

    // On by default: each limb starts its fall with the velocity it had over the last frame.
    bool carryOverVelocity() const { return carryOverVelocity_; }
    void setCarryOverVelocity(bool carry) { carryOverVelocity_ = carry; }

    // A blow of `impulse` (newton seconds) at the world `point`, on the limb nearest to it.
    // Switched off, the ragdoll keeps the latest blow and deals it as it is next switched on:
    // the blow that knocks a fighter out lands as the body goes limp. A kept blow moves with
    // the figure, so a knock-back that carries the body on meanwhile still lands it where it
    // struck.
    void addImpulseAtPosition(Vector3 impulse, Vector3 point);

    // The animator that drives the body; by default the first one on the object or below it.
    void setAnimator(Animator* animator);
    RagdollSettings& settings() { return settings_; }
    const RagdollSettings& settings() const { return settings_; }

    void lateUpdate() override;
    void onEnable() override;
    void onDisable() override;

private:
    struct Blow {
        Vector3 impulse;
        Vector3 offset; // of the point from the figure's root
    };
    struct Pose {
        Vector3 position;
        Quaternion rotation;
    };

    Animator* findAnimator();
    const std::array<Ref<Transform>, LimbCount>& limbs();
    void startFall();
    void standUp(bool placedByOthers);
    void track();

    RagdollSettings settings_;
    Ref<Animator> animator_;
    bool carryOverVelocity_ = true;
    bool on_ = false;
    std::unique_ptr<RagdollBody> body_;
    std::optional<Blow> blow_;

    std::array<Ref<Transform>, LimbCount> limbs_;
    bool limbsFound_ = false;
    std::array<Pose, LimbCount> standingPoses_; // each joint's local pose as the fall began

    LimbMotion motion_;
    bool tracking_ = false;
};

} // namespace engine
