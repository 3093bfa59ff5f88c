/*
 * Builds a fighter's body from cubes and spheres hung on a tree of named joints. The tree runs
 * from the root through body and hips to the torso with head and arms, and from the hips to the
 * legs. Joints carry the position and rotation that animation clips drive by name, while the
 * visible shapes are leaves beside the next joint, so their sizes do not stretch the limbs further
 * down. The figure faces +z with its left at -x.
 */
#include "scenes/tactics/fighters/FighterFigure.h"

#include "engine/scene/GameObject.h"
#include "scenes/SceneKit.h"

namespace scenes::tactics::figure {
namespace {

using engine::GameObject;
using engine::PrimitiveType;
using engine::Transform;
using engine::Vector3;

Transform* joint(const char* name, Transform* parent, Vector3 at) {
    return makeGroup(name, parent, at)->transform();
}

void part(const char* name, Transform* parent, PrimitiveType shape, Vector3 at, Vector3 size,
          engine::Color color) {
    makeShape(name, parent, {shape, at, size, {}, color});
}

// An arm hangs from its shoulder; `side` is -1 for the left and +1 for the right.
void buildArm(Transform* torso, float side, const Colors& colors) {
    // Both lists follow the same order, joint and shape in turn down the limb, because the code
    // below picks by index. A joint's name is what clips look for, so renaming one would leave it
    // unanimated.
    const char* left[] = {"ArmL", "UpperArmL", "ForearmL", "LowerArmL", "HandL"};
    const char* right[] = {"ArmR", "UpperArmR", "ForearmR", "LowerArmR", "HandR"};
    const char** names = side < 0 ? left : right;
    Transform* shoulder = joint(names[0], torso, {0.3f * side, 0.5f, 0});
    // The box is centred half its length below the joint, so turning the joint swings it from the
    // shoulder.
    part(names[1], shoulder, PrimitiveType::Cube, {0, -0.15f, 0}, {0.13f, 0.32f, 0.13f}, colors.outfit);
    Transform* elbow = joint(names[2], shoulder, {0, -0.31f, 0});
    part(names[3], elbow, PrimitiveType::Cube, {0, -0.13f, 0}, {0.11f, 0.27f, 0.11f}, colors.skin);
    Transform* hand = joint(names[4], elbow, {0, -0.3f, 0});
    part("Fist", hand, PrimitiveType::Sphere, {}, {0.14f, 0.14f, 0.14f}, colors.skin);
}

void buildLeg(Transform* hips, float side, const Colors& colors) {
    const char* left[] = {"LegL", "ThighL", "ShinL", "LowerLegL", "FootL"};
    const char* right[] = {"LegR", "ThighR", "ShinR", "LowerLegR", "FootR"};
    const char** names = side < 0 ? left : right;
    // From hips at 0.92 the hip joint sits at 0.87, the knee at 0.43 and the ankle at 0.03, just
    // above the ground. Changing a length here means changing the height of the hips too.
    Transform* hip = joint(names[0], hips, {0.12f * side, -0.05f, 0});
    part(names[1], hip, PrimitiveType::Cube, {0, -0.22f, 0}, {0.17f, 0.44f, 0.17f}, colors.legs);
    Transform* knee = joint(names[2], hip, {0, -0.44f, 0});
    part(names[3], knee, PrimitiveType::Cube, {0, -0.2f, 0}, {0.14f, 0.4f, 0.14f}, colors.legs);
    Transform* ankle = joint(names[4], knee, {0, -0.4f, 0});
    part("Shoe", ankle, PrimitiveType::Cube, {0, -0.01f, 0.06f}, {0.14f, 0.06f, 0.26f}, colors.trim);
}

} // namespace

GameObject* buildFigure(const std::string& name, const Colors& colors) {
    GameObject* root = GameObject::create(name);
    // The body joint sits at the feet, apart from the root, so a clip's shift or turn adds to
    // wherever the root is placed.
    Transform* body = joint("Body", root->transform(), {});
    Transform* hips = joint("Hips", body, {0, 0.92f, 0});
    part("Pelvis", hips, PrimitiveType::Cube, {0, 0, 0}, {0.4f, 0.2f, 0.25f}, colors.legs);
    part("Belt", hips, PrimitiveType::Cube, {0, 0.1f, 0}, {0.44f, 0.07f, 0.28f}, colors.trim);
    Transform* torso = joint("Torso", hips, {0, 0.1f, 0});
    part("Chest", torso, PrimitiveType::Cube, {0, 0.28f, 0}, {0.46f, 0.56f, 0.27f}, colors.outfit);
    Transform* head = joint("Head", torso, {0, 0.56f, 0});
    part("Skull", head, PrimitiveType::Sphere, {0, 0.12f, 0}, {0.27f, 0.27f, 0.27f}, colors.skin);
    part("Band", head, PrimitiveType::Cube, {0, 0.15f, 0.1f}, {0.25f, 0.06f, 0.1f}, colors.trim);
    buildArm(torso, -1.0f, colors);
    buildArm(torso, 1.0f, colors);
    buildLeg(hips, -1.0f, colors);
    buildLeg(hips, 1.0f, colors);
    return root;
}

} // namespace scenes::tactics::figure
