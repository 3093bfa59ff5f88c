#pragma once

#include "engine/math/Vector3.h"

#include <array>
#include <string>
#include <vector>

namespace engine {

class Transform;

// The limbs of a human figure that a ragdoll turns into bodies, each parent before its children.
enum class Limb { Pelvis, Torso, Head, UpperArmL, LowerArmL, UpperArmR, LowerArmR, UpperLegL, LowerLegL, UpperLegR, LowerLegR };
inline constexpr int LimbCount = 11;

// How a limb hangs from its parent, counted from the figure's rest pose (every joint's local
// rotation zero). A cone-twist joint lets the limb's axis swing up to `swing` degrees away from its
// rest direction and turn up to `twist` degrees about it; a hinge turns only about the parent's
// sideways (+x) axis, from `bendMin` to `bendMax` degrees, positive taking the far end backwards.
struct LimbJoint {
    enum Kind { None, ConeTwist, Hinge };
    Kind kind = None;
    float swing = 0.0f;
    float twist = 0.0f;
    float bendMin = 0.0f;
    float bendMax = 0.0f;
};

struct LimbDefinition {
    Limb limb;
    Limb parent; // the pelvis is its own parent: it hangs from nothing
    LimbJoint joint;
    float massShare; // of the whole figure's mass
};

const LimbDefinition& limbDefinition(Limb limb);

// The names of the joint objects the limbs hang from: the pelvis's is looked for anywhere below
// the ragdoll's object, every other one below the pelvis's.
struct HumanBones {
    std::array<std::string, LimbCount> names{"Hips",     "Torso", "Head",  "ArmL", "ForearmL", "ArmR",
                                             "ForearmR", "LegL",  "ShinL", "LegR", "ShinR"};
};

// The joint of each limb in `figure`, null where the figure has none; a limb whose parent is
// missing is left out too, so every limb found hangs from one found before it.
std::array<Transform*, LimbCount> findLimbs(Transform& figure, const HumanBones& bones);

// The solid of one limb, placed in its joint's frame (the joint's position and rotation, world
// units): a capsule along one axis for a long, thin limb, a box for anything stockier.
struct LimbShape {
    enum Kind { Box, Capsule };
    Kind kind = Box;
    Vector3 center;
    Vector3 halfExtents; // the box's, and the bounds a capsule was cut from
    int axis = 1;        // a capsule's long axis: 0 = x, 1 = y, 2 = z
    float radius = 0.0f;
    float halfHeight = 0.0f; // a capsule's, from its middle to the tip of either end

    // How far a point in the joint's frame lies from the solid (0 inside).
    float distance(Vector3 localPoint) const;
};

// A limb is this much longer than thick before it is a capsule.
inline constexpr float CapsuleElongation = 1.5f;
// A joint with nothing drawn on it still gets a small ball, so what hangs below stays joined.
inline constexpr float BareJointRadius = 0.05f;

// The bounds of the meshes drawn on `joint` and below it, down to (not into) any of `others`,
// in the joint's frame.
LimbShape limbShape(const Transform& joint, const std::vector<const Transform*>& others);

} // namespace engine
