/*
 * Finds a figure's joints by name and measures the meshes hanging from each to give the limb a box
 * or a capsule. The definitions table is indexed by limb value, so its rows must stay in the order
 * of the enum, parents before children; the joint search relies on the same order. Measuring stops
 * at the joints of other limbs, which keeps a forearm's vertices out of the upper arm.
 */
#include "engine/anim/RagdollLimbs.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

using Kind = LimbJoint::Kind;

// A limp knee never locks straight: a figure standing on straight legs would balance there.
constexpr float KneeGive = 3.0f;

// Human ranges, a little inside what a body allows so the fall never looks dislocated; the shares
// follow the usual split of a body's mass over its segments.
constexpr LimbDefinition Definitions[LimbCount] = {
    {Limb::Pelvis, Limb::Pelvis, {}, 0.15f},
    {Limb::Torso, Limb::Pelvis, {Kind::ConeTwist, 30.0f, 25.0f}, 0.34f},
    {Limb::Head, Limb::Torso, {Kind::ConeTwist, 40.0f, 45.0f}, 0.08f},
    {Limb::UpperArmL, Limb::Torso, {Kind::ConeTwist, 80.0f, 45.0f}, 0.03f},
    {Limb::LowerArmL, Limb::UpperArmL, {Kind::Hinge, 0, 0, -140.0f, 0.0f}, 0.025f},
    {Limb::UpperArmR, Limb::Torso, {Kind::ConeTwist, 80.0f, 45.0f}, 0.03f},
    {Limb::LowerArmR, Limb::UpperArmR, {Kind::Hinge, 0, 0, -140.0f, 0.0f}, 0.025f},
    {Limb::UpperLegL, Limb::Pelvis, {Kind::ConeTwist, 60.0f, 20.0f}, 0.10f},
    {Limb::LowerLegL, Limb::UpperLegL, {Kind::Hinge, 0, 0, KneeGive, 140.0f}, 0.06f},
    {Limb::UpperLegR, Limb::Pelvis, {Kind::ConeTwist, 60.0f, 20.0f}, 0.10f},
    {Limb::LowerLegR, Limb::UpperLegR, {Kind::Hinge, 0, 0, KneeGive, 140.0f}, 0.06f},
};

// Each child's whole subtree is searched before its next sibling, so with duplicate names a deep
// match in an earlier branch wins over a shallow one in a later branch. `under` itself is not
// compared.
Transform* findNamed(Transform& under, const std::string& name) {
    for (Transform* child : under.children()) {
        if (child->gameObject()->name() == name) {
            return child;
        }
        if (Transform* found = findNamed(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

// The limits start inside out, so the first point sets both of them. Until then they mean nothing,
// and `empty` has to be checked.
struct Bounds {
    Vector3 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector3 max{-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(), -std::numeric_limits<float>::max()};
    bool empty = true;

    void add(Vector3 p) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
        empty = false;
    }
};

// Every vertex drawn on `node` and below it, in the frame of `joint`, stopping at other limbs.
void gather(const Transform& node, const Transform& joint, const std::vector<const Transform*>& others,
            Bounds& bounds) {
    const auto* renderer = node.gameObject()->getComponent<MeshRenderer>();
    if (renderer && renderer->isActiveAndEnabled() && renderer->mesh()) {
        const Matrix4x4& toWorld = node.localToWorldMatrix();
        // The vertices go to world space with the node's full matrix, scale included, and then
        // only the joint's position and rotation are taken off. The sizes therefore stay in world
        // units.
        Quaternion unturn = Quaternion::inverse(joint.rotation());
        Vector3 origin = joint.position();
        for (Vector3 vertex : renderer->mesh()->vertices()) {
            bounds.add(unturn * (toWorld.multiplyPoint3x4(vertex) - origin));
        }
    }
    for (const Transform* child : node.children()) {
        // An inactive child or another limb's joint is skipped together with everything below it.
        if (child->gameObject()->activeInHierarchy() && std::find(others.begin(), others.end(), child) == others.end()) {
            gather(*child, joint, others, bounds);
        }
    }
}

float component(Vector3 v, int axis) {
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

} // namespace

const LimbDefinition& limbDefinition(Limb limb) {
    return Definitions[static_cast<int>(limb)];
}

std::array<Transform*, LimbCount> findLimbs(Transform& figure, const HumanBones& bones) {
    std::array<Transform*, LimbCount> joints{};
    Transform* pelvis = findNamed(figure, bones.names[0]);
    if (!pelvis) {
        return joints;
    }
    joints[0] = pelvis;
    for (int i = 1; i < LimbCount; ++i) {
        // The parent's slot is already settled here because parents come first. Without a torso,
        // the head and both upper arms stay null, and then the forearms too, while the legs are
        // still looked for.
        if (joints[static_cast<int>(Definitions[i].parent)]) {
            joints[i] = findNamed(*pelvis, bones.names[i]);
        }
    }
    return joints;
}

LimbShape limbShape(const Transform& joint, const std::vector<const Transform*>& others) {
    Bounds bounds;
    gather(joint, joint, others, bounds);
    LimbShape shape;
    // The centre stays at the joint, and a half height equal to the radius makes the capsule a
    // ball.
    if (bounds.empty) {
        shape.kind = LimbShape::Capsule;
        shape.halfExtents = Vector3::one() * BareJointRadius;
        shape.radius = BareJointRadius;
        shape.halfHeight = BareJointRadius;
        return shape;
    }
    shape.center = (bounds.min + bounds.max) * 0.5f;
    shape.halfExtents = (bounds.max - bounds.min) * 0.5f;
    int longest = 0;
    for (int axis = 1; axis < 3; ++axis) {
        if (component(shape.halfExtents, axis) > component(shape.halfExtents, longest)) {
            longest = axis;
        }
    }
    // The other two axes follow by wrapping round: for z as the longest they are x and y.
    float across[2] = {component(shape.halfExtents, (longest + 1) % 3), component(shape.halfExtents, (longest + 2) % 3)};
    float length = component(shape.halfExtents, longest);
    // Half extents of 0.08, 0.3 and 0.1 pass, as 0.3 is at least 1.5 × 0.1, and give a capsule
    // along y with radius 0.09 and half height 0.3. With 0.12 as the longest the limb stays a box.
    if (length >= CapsuleElongation * std::max(across[0], across[1])) {
        shape.kind = LimbShape::Capsule;
        shape.axis = longest;
        shape.radius = (across[0] + across[1]) * 0.5f;
        shape.halfHeight = length;
    }
    return shape;
}

float LimbShape::distance(Vector3 localPoint) const {
    Vector3 p = localPoint - center;
    if (kind == Box) {
        // An axis on which the point lies within the box adds nothing; being 0.3 and 0.4 outside
        // on two axes gives 0.5.
        Vector3 outside{std::max(std::fabs(p.x) - halfExtents.x, 0.0f), std::max(std::fabs(p.y) - halfExtents.y, 0.0f),
                        std::max(std::fabs(p.z) - halfExtents.z, 0.0f)};
        return outside.magnitude();
    }
    // The capsule is treated as all points within `radius` of a line segment. With half height 0.3
    // and radius 0.1 the segment reaches 0.2; a point 0.5 up the axis is 0.3 from its end, so 0.2
    // from the surface.
    float reach = std::max(halfHeight - radius, 0.0f);
    float along = std::clamp(component(p, axis), -reach, reach);
    Vector3 onAxis = axis == 0 ? Vector3{along, 0, 0} : axis == 1 ? Vector3{0, along, 0} : Vector3{0, 0, along};
    return std::max((p - onAxis).magnitude() - radius, 0.0f);
}

} // namespace engine
