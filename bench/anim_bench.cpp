// One frame of 50 fighters, each a figure of 10 child transforms animated by a controller of
// 20 states (a looping idle and 19 moves, each with its own clip keying every limb). Every frame
// one fighter is sent into a move, so transitions, blends and exit times are part of the work.
// Reported per frame in microseconds, with the share of a 60 fps frame (16.7 ms) it takes.
#include "AllocationCounter.h"
#include "engine/Runtime.h"
#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneCatalog.h"
#include "engine/scene/SceneSystem.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <string>
#include <vector>

namespace {

using namespace engine;

constexpr int Fighters = 50;
constexpr int Moves = 19;
constexpr double FrameStep = 1.0 / 60.0;
constexpr double FrameBudgetSeconds = 1.0 / 60.0;

// Parent path of each limb; every limb is one child transform of the figure.
const std::vector<std::pair<std::string, std::string>> Limbs = {
    {"", "Hips"},
    {"Hips", "Spine"},
    {"Hips/Spine", "Head"},
    {"Hips/Spine", "ArmL"},
    {"Hips/Spine", "ArmR"},
    {"Hips/Spine/ArmL", "ForearmL"},
    {"Hips/Spine/ArmR", "ForearmR"},
    {"Hips", "LegL"},
    {"Hips", "LegR"},
    {"Hips/LegL", "ShinL"},
};

// The path from the figure down to the limb, which keys its curves in a clip: "Hips/LegL" and
// "ShinL" give "Hips/LegL/ShinL", while the root limb is just "Hips".
std::string pathOf(const std::pair<std::string, std::string>& limb) {
    return limb.first.empty() ? limb.second : limb.first + "/" + limb.second;
}

// Gives every limb a rotation and a position curve, so a playing clip has work for the whole
// figure. The limb's index shifts its angles: with a swing of 40 the head (index 2) turns about x
// through 14, 54, -26 and back to 14. First and last rotation keys are equal, so a looping clip
// turns without a jump.
std::shared_ptr<AnimationClip> poseClip(const std::string& name, float length, bool loop, float swing) {
    auto clip = std::make_shared<AnimationClip>(name, length, loop);
    for (std::size_t i = 0; i < Limbs.size(); ++i) {
        float phase = static_cast<float>(i) * 7.0f;
        clip->setRotation(pathOf(Limbs[i]), Vector3Curve{{0.0f, {phase, 0, 0}},
                                                         {length * 0.33f, {phase + swing, swing * 0.5f, 0}},
                                                         {length * 0.66f, {phase - swing, 0, swing * 0.25f}},
                                                         {length, {phase, 0, 0}}});
        clip->setPosition(pathOf(Limbs[i]),
                          Vector3Curve::linear(0.0f, {0, 0.1f * static_cast<float>(i), 0}, length,
                                               {0, 0.1f * static_cast<float>(i) + 0.01f, 0}));
    }
    return clip;
}

// Builds the state graph that all fighters share: idle in the middle, each move entered from idle
// by a trigger of the move's own name.
std::shared_ptr<const AnimatorController> fighterController() {
    auto controller = std::make_shared<AnimatorController>("Fighter");
    controller->addState({.name = "idle", .clip = poseClip("idle", 1.0f, true, 10.0f)});
    std::string any(AnimatorController::AnyState);
    controller->addTransition({.from = any,
                               .to = "idle",
                               .conditions = {AnimatorCondition::trigger("forceIdle")},
                               .duration = 0.1f});
    for (int i = 0; i < Moves; ++i) {
        std::string move = "move" + std::to_string(i);
        // Lengths run from 0.4 s for move0 to 1.3 s for move18, so moves begun one after another
        // end at uneven intervals.
        controller->addState(
            {.name = move, .clip = poseClip(move, 0.4f + 0.05f * static_cast<float>(i), false, 40.0f)});
        controller->addTransition(
            {.from = "idle", .to = move, .conditions = {AnimatorCondition::trigger(move)}, .duration = 0.1f});
        // No condition here: the exit time alone brings a move back to idle.
        controller->addTransition({.from = move, .to = "idle", .exitTime = 1.0f, .duration = 0.15f});
    }
    return controller;
}

// Relies on Limbs naming each parent before its children, because find looks the parent up in the
// part of the figure built so far.
GameObject* makeFighter(int index, const std::shared_ptr<const AnimatorController>& controller) {
    GameObject* figure = GameObject::create("Fighter" + std::to_string(index));
    for (const auto& [parent, name] : Limbs) {
        Transform* limb = GameObject::create(name)->transform();
        limb->setParent(parent.empty() ? figure->transform() : figure->transform()->find(parent), false);
    }
    figure->addComponent<Animator>()->setController(controller);
    // Rows of ten; the integer division picks the row, so fighter 37 stands at x 7, z 3.
    figure->transform()->setPosition({static_cast<float>(index % 10), 0, static_cast<float>(index / 10)});
    return figure;
}

// Builds the scene, warms it up, times the frames, then counts allocations on one further frame
// outside the timing.
void Animate_50Fighters(benchmark::State& state) {
    Runtime runtime;
    std::vector<Animator*> animators;
    runtime.catalog().add("Arena", [&] {
        auto controller = fighterController();
        for (int i = 0; i < Fighters; ++i) {
            animators.push_back(makeFighter(i, controller)->getComponent<Animator>());
        }
    });
    // Loading has to run the builder above before the first trigger is sent, since
    // sendOneIntoAMove indexes animators without a check.
    runtime.scenes().load("Arena");
    // Trigger names are made in advance, so the timed loop builds no strings of its own.
    std::vector<std::string> triggers;
    for (int i = 0; i < Moves; ++i) {
        triggers.push_back("move" + std::to_string(i));
    }
    int frame = 0;
    auto sendOneIntoAMove = [&] {
        // 50 and 19 share no factor, so a fighter gets a different move each round: fighter 0 gets
        // move0 on frame 0 and move12 on frame 50. The pairs repeat only after 950 frames.
        animators[frame % Fighters]->setTrigger(triggers[frame % Moves]);
        ++frame;
    };
    // 120 frames are 2 s of game time and trigger each fighter at least twice.
    for (int i = 0; i < 120; ++i) { // warm up: every fighter has been through a move
        sendOneIntoAMove();
        runtime.step(FrameStep);
    }
    auto started = std::chrono::steady_clock::now();
    for (auto _ : state) {
        sendOneIntoAMove();
        runtime.step(FrameStep);
    }
    std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;
    double secondsPerFrame = elapsed.count() / static_cast<double>(state.iterations());
    state.counters["us/frame"] = secondsPerFrame * 1e6;
    // Wall time as a share of the budget: 500 us a frame is 3%.
    state.counters["%budget"] = secondsPerFrame / FrameBudgetSeconds * 100.0;
    // The trigger is sent before the count is read, so the figure holds only what the step itself
    // allocates.
    sendOneIntoAMove();
    std::size_t before = bench::allocationCount();
    runtime.step(FrameStep);
    state.counters["allocs/frame"] = static_cast<double>(bench::allocationCount() - before);
}

} // namespace

// Sets the unit of the library's own time columns; the counters above carry their units in their
// names.
BENCHMARK(Animate_50Fighters)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
