/*
 * Builds the thrower and the targets from one shared table of joints and a list of coloured shapes
 * for each figure. The builders put their own trunk and head parts before the common limbs, then
 * assemble creates the joint objects under the root and hangs each shape on the joint it names.
 * Joints carry no scale or shape, so a part's size never distorts what hangs below it. Joint names
 * are joined into paths by other code, so renaming one breaks those lookups.
 */
#include "scenes/throw/ThrowFigures.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "scenes/SceneKit.h"

#include <map>
#include <vector>

namespace scenes::throwing::figure {
namespace {

using engine::GameObject;
using engine::PrimitiveType;
using engine::Transform;
using engine::Vector3;

// The colour slot of a part, resolved against a palette at assembly, so the same limb table serves
// both figures.
enum class Tint { Body, Limbs, Skin, Mark };

// An unscaled pivot; its position is relative to the parent joint, not to the figure.
struct Joint {
    std::string name;
    std::string parent; // a joint listed earlier, or empty for the figure's root
    Vector3 at;
};

// A visible shape; its position is relative to its joint, so it is usually offset to let the joint
// sit at the limb's end.
struct Part {
    std::string name;
    std::string joint;
    PrimitiveType shape;
    Vector3 at;
    Vector3 size;
    Tint tint;
};

// Both figures share the skeleton: a limb of two segments hangs from each shoulder and hip.
std::vector<Joint> skeleton() {
    std::vector<Joint> joints = {
        {"Body", "", {0, 0, 0}},
        {"Hips", "Body", {0, 0.92f, 0}},
        {"Torso", "Hips", {0, 0.1f, 0}},
        {"Head", "Torso", {0, 0.56f, 0}},
    };
    // The side's sign mirrors only x: the shoulders land at -0.3 and 0.3, both at height 0.92 +
    // 0.1 + 0.5 = 1.52.
    for (auto [side, x] : {std::pair{"L", -1.0f}, std::pair{"R", 1.0f}}) {
        std::string s = side;
        joints.push_back({"Arm" + s, "Torso", {0.3f * x, 0.5f, 0}});
        joints.push_back({"Forearm" + s, "Arm" + s, {0, -0.31f, 0}});
        joints.push_back({"Hand" + s, "Forearm" + s, {0, -0.3f, 0}});
        joints.push_back({"Leg" + s, "Hips", {0.12f * x, -0.05f, 0}});
        // The leg lengths bring the feet to the ground: 0.92 - 0.05 - 0.44 puts this joint at
        // 0.43, and the foot, 0.41 lower and 0.06 thick, is centred at 0.02.
        joints.push_back({"Shin" + s, "Leg" + s, {0, -0.44f, 0}});
    }
    return joints;
}

// Arms and legs; `bulk` thickens them (a padded dummy is stouter than the thrower).
std::vector<Part> limbs(float bulk) {
    std::vector<Part> parts;
    for (std::string s : {"L", "R"}) {
        // Centred 0.15 below the shoulder and 0.32 long, the arm ends at -0.31, just where the
        // forearm joint sits. Bulk scales only the thickness, so limbs of any bulk still meet
        // their joints.
        parts.push_back({"UpperArm" + s, "Arm" + s, PrimitiveType::Cube, {0, -0.15f, 0},
                         {0.13f * bulk, 0.32f, 0.13f * bulk}, Tint::Body});
        parts.push_back({"LowerArm" + s, "Forearm" + s, PrimitiveType::Cube, {0, -0.14f, 0},
                         {0.11f * bulk, 0.28f, 0.11f * bulk}, Tint::Skin});
        parts.push_back({"Fist" + s, "Hand" + s, PrimitiveType::Sphere, {}, {0.15f, 0.15f, 0.15f}, Tint::Skin});
        parts.push_back({"Thigh" + s, "Leg" + s, PrimitiveType::Cube, {0, -0.22f, 0},
                         {0.17f * bulk, 0.44f, 0.17f * bulk}, Tint::Limbs});
        parts.push_back({"LowerLeg" + s, "Shin" + s, PrimitiveType::Cube, {0, -0.2f, 0},
                         {0.14f * bulk, 0.4f, 0.14f * bulk}, Tint::Limbs});
        parts.push_back({"Foot" + s, "Shin" + s, PrimitiveType::Cube, {0, -0.41f, 0.06f}, {0.15f, 0.06f, 0.27f},
                         Tint::Mark});
    }
    return parts;
}

engine::Color colorOf(Tint tint, const Palette& palette) {
    switch (tint) {
    case Tint::Body:
        return palette.body;
    case Tint::Limbs:
        return palette.limbs;
    case Tint::Skin:
        return palette.skin;
    case Tint::Mark:
        return palette.mark;
    }
    // Reached only by a value outside the enum, since each named tint returns above; it gives
    // every path a result.
    return palette.body;
}

// The figure's root with its joints and parts; returns the part objects in the order given.
std::vector<GameObject*> assemble(GameObject* root, const std::vector<Part>& parts, const Palette& palette) {
    std::map<std::string, Transform*> joints;
    for (const Joint& joint : skeleton()) {
        // The parent must already be in the map, since at() throws for an unknown name. That is
        // why the skeleton lists parents before their children.
        Transform* parent = joint.parent.empty() ? root->transform() : joints.at(joint.parent);
        joints[joint.name] = makeGroup(joint.name, parent, joint.at)->transform();
    }
    std::vector<GameObject*> made;
    for (const Part& part : parts) {
        // A part naming a joint that the skeleton lacks throws here too.
        made.push_back(makeShape(part.name, joints.at(part.joint),
                                 {part.shape, part.at, part.size, {}, colorOf(part.tint, palette)}));
    }
    return made;
}

} // namespace

GameObject* buildThrower(const std::string& name, const Palette& palette) {
    std::vector<Part> parts = {
        {"Pelvis", "Hips", PrimitiveType::Cube, {0, 0, 0}, {0.4f, 0.2f, 0.25f}, Tint::Limbs},
        {"Chest", "Torso", PrimitiveType::Cube, {0, 0.28f, 0}, {0.46f, 0.56f, 0.27f}, Tint::Body},
        {"Sash", "Torso", PrimitiveType::Cube, {0, 0.02f, 0}, {0.48f, 0.08f, 0.29f}, Tint::Mark},
        {"Pouch", "Torso", PrimitiveType::Cube, {-0.2f, 0.0f, 0.14f}, {0.14f, 0.14f, 0.08f}, Tint::Mark},
        {"Skull", "Head", PrimitiveType::Sphere, {0, 0.12f, 0}, {0.27f, 0.27f, 0.27f}, Tint::Skin},
        {"Band", "Head", PrimitiveType::Cube, {0, 0.17f, 0}, {0.29f, 0.06f, 0.29f}, Tint::Mark},
        {"Tail", "Head", PrimitiveType::Cube, {0.05f, 0.16f, -0.2f}, {0.05f, 0.04f, 0.18f}, Tint::Mark},
    };
    std::vector<Part> arms = limbs(1.0f);
    parts.insert(parts.end(), arms.begin(), arms.end());
    GameObject* root = GameObject::create(name);
    assemble(root, parts, palette);
    return root;
}

GameObject* buildTarget(const std::string& name, const Palette& palette) {
    std::vector<Part> parts = {
        {"Pelvis", "Hips", PrimitiveType::Cube, {0, 0, 0}, {0.44f, 0.22f, 0.3f}, Tint::Limbs},
        {"Chest", "Torso", PrimitiveType::Cube, {0, 0.28f, 0}, {0.54f, 0.58f, 0.34f}, Tint::Body},
        {"Skull", "Head", PrimitiveType::Sphere, {0, 0.14f, 0}, {0.32f, 0.32f, 0.32f}, Tint::Skin},
    };
    // The stouter dummy: an upper arm 0.13 wide becomes about 0.16, while fists and feet keep
    // their size.
    std::vector<Part> arms = limbs(1.25f);
    parts.insert(parts.end(), arms.begin(), arms.end());
    GameObject* root = GameObject::create(name);
    int ragdoll = engine::LayerMask::nameToLayer("EnemyRagdoll");
    for (GameObject* part : assemble(root, parts, palette)) {
        part->setLayer(ragdoll);
        // The collider follows the part's shape, but is picked by name: the skull and the fists
        // are the spheres. A new round part needs its name added here, or it gets a box.
        if (part->name() == "Skull" || part->name().starts_with("Fist")) {
            part->addComponent<engine::SphereCollider>();
        } else {
            part->addComponent<engine::BoxCollider>();
        }
    }
    // The bullseye is paint on the chest's front: no collider of its own.
    Transform* torso = root->transform()->find("Body/Hips/Torso");
    // The chest is 0.34 deep, so its front lies at z = 0.17 and the disc at 0.175 shows just
    // before it. The quarter turn about x points the disc's thin axis forward.
    makeShape("Bullseye", torso,
              {PrimitiveType::Cylinder, {0, 0.3f, 0.175f}, {0.34f, 0.01f, 0.34f},
               engine::Quaternion::euler(90.0f, 0.0f, 0.0f), palette.mark});
    // Slightly further forward than the larger disc, at 0.18 against 0.175, so it is not hidden
    // inside it.
    makeShape("BullseyeEye", torso,
              {PrimitiveType::Cylinder, {0, 0.3f, 0.18f}, {0.14f, 0.012f, 0.14f},
               engine::Quaternion::euler(90.0f, 0.0f, 0.0f), engine::Color::white()});
    return root;
}

} // namespace scenes::throwing::figure
