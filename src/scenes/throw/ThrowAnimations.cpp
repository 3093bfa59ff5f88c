/*
 * Makes the animations of the thrower and the targets in code, as keyed joint rotations wrapped in
 * state machines. Each clip function fills one clip through key, and the two controller functions
 * put the clips into named states. The throw clip starts and ends in the first pose of the
 * thrower's idle, so a change to that pose has to be made in both. A controller is built on the
 * first call and the same constant object is shared by later callers.
 */
#include "scenes/throw/ThrowAnimations.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "scenes/throw/ThrowFigures.h"

#include <utility>
#include <vector>

namespace scenes::throwing {
namespace {

using engine::AnimationClip;
using engine::Vector3;
using Keys = std::vector<engine::Keyframe<Vector3>>;
namespace f = figure;

// Joint angles are Euler degrees: on a hanging limb a negative x swings it forward, a positive
// z swings it towards +x; on the torso a positive x bends it forward and a positive y turns it
// to its right.
void key(AnimationClip& clip, std::string_view joint, Keys keys) {
    clip.setRotation(joint, engine::Vector3Curve(std::move(keys)));
}

std::shared_ptr<const AnimationClip> throwerIdle() {
    auto clip = std::make_shared<AnimationClip>("idle", 2.0f, true);
    // The first and last keys of each moving joint are equal, so the cycle closes without a jump;
    // the joints with a single key keep one pose.
    key(*clip, f::Torso, {{0, {4, 0, 0}}, {1, {7, 0, 0}}, {2, {4, 0, 0}}});
    key(*clip, f::ArmL, {{0, {-25, 0, -12}}, {1, {-29, 0, -13}}, {2, {-25, 0, -12}}});
    key(*clip, f::ArmR, {{0, {-10, 0, 14}}, {1, {-14, 0, 15}}, {2, {-10, 0, 14}}});
    key(*clip, f::ForearmL, {{0, {-60, 0, 0}}, {1, {-66, 0, 0}}, {2, {-60, 0, 0}}});
    key(*clip, f::ForearmR, {{0, {-20, 0, 0}}});
    key(*clip, f::LegL, {{0, {-6, 0, -3}}});
    key(*clip, f::LegR, {{0, {8, 0, 3}}});
    key(*clip, f::ShinL, {{0, {6, 0, 0}}});
    key(*clip, f::ShinR, {{0, {4, 0, 0}}});
    return clip;
}

// Wind up with the arm behind the head, whip it over, let go at ReleaseTime, follow through.
constexpr float ReleaseTime = 0.3f;

std::shared_ptr<const AnimationClip> throwerThrow() {
    auto clip = std::make_shared<AnimationClip>("throw", 0.75f);
    // The arm hangs at 0 and points straight up at -180, so -200 at 0.18 s puts it 20 degrees
    // behind the head. By the release it has come over to -105, a little above level, and it then
    // drops through -35 to the idle angle.
    key(*clip, f::ArmR, {{0, {-10, 0, 14}}, {0.18f, {-200, 0, 12}}, {ReleaseTime, {-105, 0, 4}},
                         {0.45f, {-35, 0, -10}}, {0.75f, {-10, 0, 14}}});
    key(*clip, f::ForearmR, {{0, {-20, 0, 0}}, {0.18f, {-110, 0, 0}}, {ReleaseTime, {-5, 0, 0}},
                             {0.75f, {-20, 0, 0}}});
    key(*clip, f::ArmL, {{0, {-25, 0, -12}}, {0.18f, {-85, 0, -15}}, {ReleaseTime, {-40, 0, -25}},
                         {0.75f, {-25, 0, -12}}});
    key(*clip, f::ForearmL, {{0, {-60, 0, 0}}, {0.18f, {-20, 0, 0}}, {0.75f, {-60, 0, 0}}});
    // The torso turns 28 degrees to its right with the wind-up and 18 to its left by the release,
    // adding its swing to the arm's.
    key(*clip, f::Torso, {{0, {4, 0, 0}}, {0.18f, {-8, 28, 0}}, {ReleaseTime, {14, -18, 0}},
                          {0.45f, {18, -22, 0}}, {0.75f, {4, 0, 0}}});
    key(*clip, f::LegL, {{0, {-6, 0, -3}}, {0.18f, {-22, 0, -4}}, {0.45f, {-26, 0, -4}}, {0.75f, {-6, 0, -3}}});
    key(*clip, f::LegR, {{0, {8, 0, 3}}, {0.18f, {12, 0, 4}}, {0.45f, {22, 0, 4}}, {0.75f, {8, 0, 3}}});
    key(*clip, f::ShinL, {{0, {6, 0, 0}}, {0.45f, {18, 0, 0}}, {0.75f, {6, 0, 0}}});
    key(*clip, f::ShinR, {{0, {4, 0, 0}}, {0.45f, {26, 0, 0}}, {0.75f, {4, 0, 0}}});
    // Uses the same constant as the release keys, so retiming the release moves the pose and the
    // call together.
    clip->addEvent(ReleaseTime, "Fire");
    return clip;
}

std::shared_ptr<const AnimationClip> targetIdle() {
    auto clip = std::make_shared<AnimationClip>("idle", 2.4f, true);
    key(*clip, f::Torso, {{0, {0, -6, 2}}, {1.2f, {3, 6, -2}}, {2.4f, {0, -6, 2}}});
    key(*clip, f::Head, {{0, {-4, 10, 0}}, {1.2f, {2, -12, 0}}, {2.4f, {-4, 10, 0}}});
    // The arms trade places: while the left goes from -8 to 6, the right goes from 6 to -8, and
    // the forearms swap likewise at half time.
    key(*clip, f::ArmL, {{0, {-8, 0, -18}}, {1.2f, {6, 0, -24}}, {2.4f, {-8, 0, -18}}});
    key(*clip, f::ArmR, {{0, {6, 0, 24}}, {1.2f, {-8, 0, 18}}, {2.4f, {6, 0, 24}}});
    key(*clip, f::ForearmL, {{0, {-20, 0, 0}}, {1.2f, {-35, 0, 0}}, {2.4f, {-20, 0, 0}}});
    key(*clip, f::ForearmR, {{0, {-35, 0, 0}}, {1.2f, {-20, 0, 0}}, {2.4f, {-35, 0, 0}}});
    key(*clip, f::LegL, {{0, {0, 0, -5}}});
    key(*clip, f::LegR, {{0, {0, 0, 5}}});
    return clip;
}

} // namespace

std::shared_ptr<const engine::AnimatorController> throwerController() {
    static const std::shared_ptr<const engine::AnimatorController> made = [] {
        auto controller = std::make_shared<engine::AnimatorController>("Thrower");
        // No transition here tests this parameter; it is declared for code that sets or reads it
        // by name.
        controller->addParameter("horizontal", engine::AnimatorParameterType::Float);
        // ThrowAutoPlayer asks for the state "idle" by name before it throws, so under another
        // name it would wait for ever.
        controller->addState({.name = "idle", .clip = throwerIdle()});
        controller->addState({.name = "throw", .clip = throwerThrow()});
        controller->addTransition(
            {.from = "idle", .to = "throw", .conditions = {engine::AnimatorCondition::trigger("fire")}, .duration = 0.05f});
        // Without a condition, exit time alone ends the throw; no second trigger is needed to get
        // back.
        controller->addTransition({.from = "throw", .to = "idle", .exitTime = 1.0f, .duration = 0.1f});
        return controller;
    }();
    return made;
}

std::shared_ptr<const engine::AnimatorController> targetController() {
    static const std::shared_ptr<const engine::AnimatorController> made = [] {
        auto controller = std::make_shared<engine::AnimatorController>("Target");
        // A single state with no way out, as nothing in this machine ends the sway.
        controller->addState({.name = "idle", .clip = targetIdle()});
        return controller;
    }();
    return made;
}

} // namespace scenes::throwing
