#pragma once

#include "engine/anim/RagdollLimbs.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/DynamicsWorld.h"
#include "engine/scene/Object.h"

#include <memory>
#include <string>
#include <vector>

class btTypedConstraint;

namespace engine {

class Collider;
class Transform;

// The Bullet bodies of one switched-on ragdoll: a rigid body per limb shaped from the limb's
// meshes, joined to its parent at the child's joint within the limb's human limits. It lives
// from switch-on to switch-off; meanwhile every step that runs writes each limb's joint back from
// its body, parents first. The figure's root object is not moved by the fall, but moving it
// carries the bodies along (a game placing the whole figure).
class RagdollBody final : public DynamicsWorld::Participant {
public:
    struct Motion {
        Vector3 velocity;        // units per second
        Vector3 angularVelocity; // radians per second, about the world axes
    };
    struct Setup {
        Transform* root = nullptr;
        std::array<Transform*, LimbCount> joints{}; // from findLimbs
        std::array<Motion, LimbCount> motions{};    // each joint's motion as the fall starts
        float mass = 70.0f;                         // kilograms, for the whole figure
        int layer = 0;                              // of the bodies
        int collisionLayers = ~0;                   // what the bodies collide with
        std::vector<const Collider*> ownColliders;  // the figure's colliders, not obstacles while it falls
    };

    explicit RagdollBody(const Setup& setup);
    ~RagdollBody() override;
    RagdollBody(const RagdollBody&) = delete;
    RagdollBody& operator=(const RagdollBody&) = delete;

    // An impulse (newton seconds) at a world point, on the limb nearest to it.
    void push(Vector3 impulse, Vector3 point);
    // Whether the root has been moved or turned since the bodies last followed it.
    bool rootPlacedByOthers() const;

    void beforeStep() override;
    bool awake() const override;
    void afterStep() override;

private:
    struct Part;

    void addPart(Limb limb, Transform& joint, const Setup& setup);
    void join(const Part& parent, const Part& child);
    void writePose();

    DynamicsWorld& world_;
    Ref<Transform> root_;
    Vector3 rootPosition_;
    Quaternion rootRotation_;
    std::vector<std::unique_ptr<Part>> parts_;
    std::vector<std::unique_ptr<btTypedConstraint>> joints_;
    std::vector<const Collider*> ownColliders_;
    bool wasAwake_ = true;
};

} // namespace engine
