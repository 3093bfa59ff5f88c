/*
 * Builds the pieces of the tools demo: ground, pinwheels, cursor, hero and the two click
 * templates. The ground, pinwheels, cursor and hero are made at once, while the templates wrap a
 * function that builds a fresh object each time it runs. buildCursor() hands both templates to its
 * CursorManager, and buildHero() plays the clip from hopClip(). Names tie some parts together, so
 * a renamed object may need a matching change in the clip.
 */
#include "scenes/tools/ToolsDemoParts.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ToneSynthesis.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "scenes/SceneKit.h"
#include "tools/AnimationEventHandler.h"
#include "tools/AutoDestroy.h"
#include "tools/CursorManager.h"
#include "tools/DestroyEmpty.h"
#include "tools/MarkerBehaviour.h"
#include "tools/Spinner.h"

#include <cmath>
#include <memory>

namespace scenes::toolsDemo {
namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Quaternion;
using engine::Vector3;

const Color GroundColour{0.36f, 0.42f, 0.36f};
const Color PostColour{0.55f, 0.5f, 0.45f};
const Color CursorColour{0.3f, 0.85f, 1.0f, 0.8f};
const Color MarkerColour{1.0f, 0.45f, 0.25f};
const Color SparkColour{1.0f, 0.85f, 0.3f};
const Color SkinColour{0.95f, 0.8f, 0.65f};
// Sets both the spacing and the longest delay of the burst: eight sparks stand 45 degrees apart.
constexpr int Sparks = 8;

// The curves address "Body", the group that buildHero() puts under the animated object, so the two
// names must match. Height and tilt are the same at 0 and at 1, which lets the clip repeat without
// a jump.
std::shared_ptr<engine::AnimationClip> hopClip() {
    auto hop = std::make_shared<engine::AnimationClip>("Hop", 1.0f, true);
    hop->setPosition("Body", engine::Vector3Curve{{0.0f, {0.0f, 0.0f, 0.0f}},
                                                  {0.125f, {0.0f, 0.5f, 0.0f}},
                                                  {0.25f, {0.0f, 0.0f, 0.0f}},
                                                  {0.625f, {0.0f, 0.5f, 0.0f}},
                                                  {0.75f, {0.0f, 0.0f, 0.0f}},
                                                  {1.0f, {0.0f, 0.0f, 0.0f}}});
    hop->setRotation("Body", engine::Vector3Curve{{0.0f, {0.0f, 0.0f, 0.0f}},
                                                  {0.25f, {0.0f, 0.0f, 8.0f}},
                                                  {0.75f, {0.0f, 0.0f, -8.0f}},
                                                  {1.0f, {0.0f, 0.0f, 0.0f}}});
    // Both events fall where the height curve is back at zero and the lean is greatest, 8 degrees
    // one way and then the other, so a step goes with each landing.
    hop->addEvent(0.25f, "AnimationEventHandle", "step");
    hop->addEvent(0.75f, "AnimationEventHandle", "step");
    return hop;
}

} // namespace

void buildGround() {
    makeView({0.0f, 10.0f, -12.5f}, {0.0f, 0.0f, 1.0f}, 50.0f, {50.0f, 25.0f, 0.0f});
    // The slab is 0.2 thick and centred at -0.1, so its top is at y = 0, the level on which the
    // posts, the hero and the marker bases are placed.
    GameObject* ground = makeShape("Ground", nullptr,
                                   {PrimitiveType::Cube, {0.0f, -0.1f, 1.0f}, {22.0f, 0.2f, 13.0f}, {}, GroundColour});
    ground->addComponent<engine::BoxCollider>();
}

// Returns the stand, not the part that turns; a caller that wants the rotor has to look for it
// among the stand's children.
GameObject* buildPinwheel(const std::string& name, float x, float spinRate) {
    GameObject* stand = makeGroup(name, nullptr, {x, 0.0f, 5.5f});
    makeShape("Post", stand->transform(), {PrimitiveType::Cylinder, {0.0f, 1.0f, 0.0f}, {0.2f, 1.0f, 0.2f}, {}, PostColour});
    GameObject* rotor = makeGroup("Rotor", stand->transform(), {0.0f, 2.1f, 0.0f});
    // The spinner sits on the rotor alone, so the blades turn while the post stays still.
    rotor->addComponent<Spinner>()->spinRate = spinRate;
    const Color blades[] = {{0.95f, 0.3f, 0.3f}, {0.3f, 0.6f, 0.95f}, {0.95f, 0.85f, 0.3f}, {0.4f, 0.85f, 0.45f}};
    // Sine goes to x and cosine to z because a yaw of zero faces along z. For k = 1 the angle is
    // 90 degrees: the blade sits at x = 0.8 and its long side turns to point outwards, reaching
    // from 0.1 to 1.5 from the hub.
    for (int k = 0; k < 4; ++k) {
        float angle = 90.0f * static_cast<float>(k);
        float radians = angle * engine::Mathf::Deg2Rad;
        makeShape("Blade", rotor->transform(),
                  {PrimitiveType::Cube, {0.8f * std::sin(radians), 0.0f, 0.8f * std::cos(radians)}, {0.35f, 0.08f, 1.4f},
                   Quaternion::euler(0.0f, angle, 0.0f), blades[k]});
    }
    return stand;
}

CursorManager* buildCursor() {
    GameObject* cursor = makeGroup("Cursor", nullptr);
    makeShape("Ring", cursor->transform(), {PrimitiveType::Cylinder, {0.0f, 0.03f, 0.0f}, {0.9f, 0.02f, 0.9f}, {}, CursorColour});
    auto* sound = cursor->addComponent<engine::AudioSource>();
    sound->setClip(engine::synthesizeTone("click", {.frequency = 900.0f, .endFrequency = 500.0f, .seconds = 0.08f}));
    auto* manager = cursor->addComponent<CursorManager>();
    // Reads the clip back from the source, so setClip() has to come first.
    manager->clickAudio = sound->clip();
    manager->clickMarker = clickMarkerTemplate();
    manager->clickEffect = clickBurstTemplate();
    // These are starting values; ToolsDemoKeys flips destroyOldestMarker when O is pressed.
    manager->markerLimit = 5;
    manager->destroyOldestMarker = true;
    manager->axisPair = AxisPair::XZ;
    return manager;
}

GameObject* buildHero() {
    GameObject* hero = makeGroup("Hero", nullptr, {-6.0f, 0.0f, 2.0f});
    // The clip writes positions close to zero, so it drives this inner group. The hero object
    // keeps its place at x = -6, and torso and head hop together as children of the group.
    GameObject* body = makeGroup("Body", hero->transform());
    makeShape("Torso", body->transform(), {PrimitiveType::Capsule, {0.0f, 0.9f, 0.0f}, {0.6f, 0.6f, 0.5f}, {}, {0.2f, 0.45f, 0.9f}});
    makeShape("Head", body->transform(), {PrimitiveType::Sphere, {0.0f, 1.75f, 0.0f}, Vector3::one() * 0.5f, {}, SkinColour});
    auto controller = std::make_shared<engine::AnimatorController>("Hero");
    controller->addState({.name = "Hop", .clip = hopClip()});
    hero->addComponent<engine::Animator>()->setController(controller);
    hero->addComponent<AnimationEventHandler>()->Reset();
    return hero;
}

// The builder captures nothing, so it can run long after this function has returned, and each run
// makes its own pin, head and foot.
engine::Prefab clickMarkerTemplate() {
    return engine::Prefab("ClickMarker", [] {
        GameObject* marker = makeGroup("ClickMarker", nullptr);
        makeShape("Pin", marker->transform(), {PrimitiveType::Cylinder, {0.0f, 0.45f, 0.0f}, {0.12f, 0.45f, 0.12f}, {}, MarkerColour});
        makeShape("Head", marker->transform(), {PrimitiveType::Cube, {0.0f, 1.0f, 0.0f}, {0.45f, 0.3f, 0.12f}, {}, MarkerColour});
        makeShape("Foot", marker->transform(), {PrimitiveType::Cylinder, {0.0f, 0.02f, 0.0f}, {0.6f, 0.02f, 0.6f}, {}, MarkerColour.withAlpha(0.6f)});
        auto* behaviour = marker->addComponent<MarkerBehaviour>();
        behaviour->spinRate = 120.0f;
        behaviour->shrinkRate = 4.0f;
        return marker;
    });
}

engine::Prefab clickBurstTemplate() {
    return engine::Prefab("ClickBurst", [] {
        GameObject* burst = makeGroup("ClickBurst", nullptr);
        burst->addComponent<DestroyEmpty>();
        for (int k = 0; k < Sparks; ++k) {
            // The product is already a float when it is divided by the integer Sparks, so nothing
            // is truncated. For k = 2 the angle is a quarter turn and the spark heads for about
            // (0, 0.9, 1.4).
            float radians = 2.0f * engine::Mathf::PI * static_cast<float>(k) / Sparks;
            GameObject* spark = makeShape("Spark", burst->transform(),
                                          {PrimitiveType::Cube, {0.0f, 0.2f, 0.0f}, Vector3::one() * 0.16f, {}, SparkColour});
            // The delays are staggered, from 0.3 for the first spark to 0.72 for the eighth.
            spark->addComponent<AutoDestroy>()->delay = 0.3f + 0.06f * static_cast<float>(k);
            engine::tween::localMove(*spark->transform(), {1.4f * std::cos(radians), 0.9f, 1.4f * std::sin(radians)}, 0.5f);
        }
        return burst;
    });
}

} // namespace scenes::toolsDemo
