/*
 * Assembles the bodies of the striker and its enemies and the animator controller they share.
 * buildBody makes the common part: a root placed in the world, carrying the ragdoll, and under it
 * the figure with the animator; the striker then gets its floor arrow. The dash-and-kick and run
 * clips made here go into one controller, created for the first body and reused by the later ones.
 * The returned FighterBody just gathers pointers, which addFighter copies into the fighter
 * component.
 */
#include "scenes/strike/StrikeFighters.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/RagdollUtility.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "scenes/SceneKit.h"
#include "scenes/tactics/fighters/ClipMaker.h"
#include "scenes/tactics/fighters/FighterAnimations.h"
#include "scenes/tactics/fighters/FighterFigure.h"

namespace scenes::strike {
namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Quaternion;
using engine::Vector3;
using tactics::ClipMaker;
using tactics::ClipRef;
namespace f = tactics::figure;

const f::Colors StrikerColors{
    {0.92f, 0.93f, 0.96f}, {0.12f, 0.36f, 0.95f}, {0.93f, 0.76f, 0.6f}, {0.14f, 0.22f, 0.5f}};
const f::Colors EnemyColors{
    {0.78f, 0.14f, 0.12f}, {0.06f, 0.06f, 0.07f}, {0.72f, 0.55f, 0.42f}, {0.22f, 0.2f, 0.2f}};
const Color ArrowGold{1.0f, 0.78f, 0.1f};

// A long pointer flat on the floor, from half a unit before the striker to 2.7 units ahead, so
// that its head shows beyond the striker's body from behind.
GameObject* buildArrow(engine::Transform* body) {
    GameObject* arrow = makeGroup("ArrowPoint", body, {0.0f, 0.03f, 0.0f});
    makeShape("Shaft", arrow->transform(), {PrimitiveType::Cube, {0, 0, 1.55f}, {0.18f, 0.03f, 2.1f}, {}, ArrowGold});
    // The barbs mirror each other and lean inwards to meet at the tip. The left one is centred at
    // x -0.24, z 2.4; half its length, 0.36, turned by 38 degrees adds about 0.22 across and 0.28
    // ahead, so it ends near x -0.02, z 2.68.
    for (float side : {-1.0f, 1.0f}) {
        makeShape(side < 0 ? "BarbL" : "BarbR", arrow->transform(),
                  {PrimitiveType::Cube, {0.24f * side, 0, 2.4f}, {0.16f, 0.03f, 0.72f},
                   Quaternion::euler(0, -38.0f * side, 0), ArrowGold});
    }
    return arrow;
}

FighterBody buildBody(const std::string& name, const f::Colors& colors, Vector3 at, Vector3 facing) {
    FighterBody body;
    body.root = GameObject::create(name);
    body.root->transform()->setPosition(at);
    body.root->transform()->setRotation(Quaternion::lookRotation(facing));
    // The body turns apart from the root while the striker's arrow sweeps, so its animator,
    // whose clips key the joints from "Body" down, sits on the body.
    body.entity = f::buildFigure("Entity", colors);
    body.entity->transform()->setParent(body.root->transform(), false);
    body.animator = body.entity->addComponent<engine::Animator>();
    body.animator->setController(strikeFighterController());
    body.ragdoll = body.root->addComponent<engine::RagdollUtility>();
    body.ragdoll->setAnimator(body.animator);
    body.hips = body.entity->transform()->find(f::Hips);
    return body;
}

// A dash of two strides, then the front kick, its blow at 0.45 s.
ClipRef dashAndFrontKick() {
    // A negative angle swings a leg forward. The right shin is folded to 95 degrees at 0.32 s and
    // straight at 0.45 s, just as the thigh reaches -95, which makes the snap of the kick. The
    // pose holds until 0.6 s, with the torso leaning back against it, before the leg folds again.
    return ClipMaker("dashAndFrontKick", 0.9f)
        .swing(f::Torso, {{0.1f, {25, 0, 0}}, {0.3f, {20, 0, 0}}, {0.45f, {-15, 0, 0}}, {0.6f, {-15, 0, 0}}})
        .swing(f::LegL, {{0.1f, {-40, 0, 0}}, {0.2f, {35, 0, 0}}, {0.3f, {-10, 0, -4}}})
        .swing(f::LegR, {{0.1f, {35, 0, 0}}, {0.2f, {-40, 0, 0}}, {0.32f, {-60, 0, 2}},
                         {0.45f, {-95, 0, 0}}, {0.6f, {-95, 0, 0}}, {0.75f, {-40, 0, 2}}})
        .swing(f::ShinR, {{0.1f, {80, 0, 0}}, {0.32f, {95, 0, 0}}, {0.45f, {0, 0, 0}}, {0.6f, {0, 0, 0}},
                          {0.75f, {70, 0, 0}}})
        .swing(f::ArmL, {{0.1f, {35, 0, -10}}, {0.2f, {-60, 0, -10}}, {0.45f, {-20, 0, -35}}})
        .swing(f::ArmR, {{0.1f, {-60, 0, 10}}, {0.2f, {35, 0, 10}}, {0.45f, {10, 0, 30}}})
        .shift({{0.1f, {0, 0.06f, 0}}, {0.2f, {0, 0, 0}}, {0.3f, {0, 0.04f, 0}}})
        .done();
}

// One stride after the other, leaning into the run.
ClipRef run() {
    // The pose at 0.45 s is the one at 0.15 s with left and right swapped, so a change to one
    // side's keys needs the same change at the opposite time on the other side. The body is
    // highest at both of those and dips at 0.3 s, as the legs pass.
    return ClipMaker("run", 0.6f, true)
        .swing(f::Torso, {{0.15f, {18, 0, 0}}, {0.3f, {18, 0, 0}}, {0.45f, {18, 0, 0}}})
        .swing(f::LegL, {{0.15f, {-45, 0, 0}}, {0.3f, {0, 0, 0}}, {0.45f, {40, 0, 0}}})
        .swing(f::LegR, {{0.15f, {40, 0, 0}}, {0.3f, {0, 0, 0}}, {0.45f, {-45, 0, 0}}})
        .swing(f::ShinL, {{0.15f, {15, 0, 0}}, {0.3f, {70, 0, 0}}, {0.45f, {30, 0, 0}}})
        .swing(f::ShinR, {{0.15f, {30, 0, 0}}, {0.3f, {70, 0, 0}}, {0.45f, {15, 0, 0}}})
        .swing(f::ArmL, {{0.15f, {40, 0, -10}}, {0.45f, {-70, 0, -10}}})
        .swing(f::ArmR, {{0.15f, {-70, 0, 10}}, {0.45f, {40, 0, 10}}})
        .shift({{0.15f, {0, 0.05f, 0}}, {0.3f, {0, -0.02f, 0}}, {0.45f, {0, 0.05f, 0}}})
        .done();
}

} // namespace

std::shared_ptr<const engine::AnimatorController> strikeFighterController() {
    // Built on the first call and kept for the life of the program, so the clips are made once
    // however many fighters or fights follow.
    static const std::shared_ptr<const engine::AnimatorController> controller =
        tactics::fighterController({dashAndFrontKick()}, run());
    return controller;
}

FighterBody buildStrikerBody(Vector3 at, Vector3 facing) {
    FighterBody body = buildBody("Striker", StrikerColors, at, facing);
    // Hung on the figure and not on the root, so that the arrow turns with the body while it
    // sweeps.
    body.arrow = buildArrow(body.entity->transform());
    return body;
}

FighterBody buildEnemyBody(const std::string& name, Vector3 at, Vector3 facing) {
    return buildBody(name, EnemyColors, at, facing);
}

} // namespace scenes::strike
