// The strike game without drawing, in "Game4" as it is played. Game4Frame: one whole frame of the
// running fight, its striker held at half speed by a finger on the screen and running on along
// the arena's fence, away from the three enemies, so the fight never ends and every frame does
// the same work: the search among the enemies, the run, the follow camera, the HUD arrow over the
// target, the four fighters' animators and the input handlers. The goal is at most 1% of a 16.7
// ms frame.
#include "AllocationCounter.h"
#include "engine/Runtime.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneCatalog.h"
#include "engine/scene/SceneSystem.h"
#include "scenes/SceneList.h"
#include "strike/Kelvane4/GameCtrl.h"
#include "strike/Kelvane4/Player.h"

#include <benchmark/benchmark.h>

namespace {

constexpr double FrameStep = 1.0 / 60.0;

void Game4Frame(benchmark::State& state) {
    engine::Runtime runtime(engine::RuntimeOptions{3, {}, nullptr});
    engine::Log::setEnabled(false);
    scenes::addScenes(runtime.catalog());
    scenes::addResources(runtime.resources());
    runtime.scenes().load("Game4");
    runtime.step(FrameStep);
    Kelvane4::Player& striker = *Kelvane4::GameCtrl::Instance->mPlayer;
    striker.transform()->setRotation(engine::Quaternion::euler(0.0f, 200.0f, 0.0f));
    for (int frame = 0; frame < 60; ++frame) { // the run starts
        runtime.step(FrameStep);
    }
    runtime.input().touchBegan(0, {1000.0f, 400.0f});
    for (int frame = 0; frame < 600; ++frame) { // on to the fence
        runtime.step(FrameStep);
    }
    std::size_t allocationsBefore = bench::allocationCount();
    for (auto _ : state) {
        runtime.step(FrameStep);
    }
    state.counters["allocs/frame"] = static_cast<double>(bench::allocationCount() - allocationsBefore) /
                                     static_cast<double>(state.iterations());
    state.counters["enemies standing"] = static_cast<double>(Kelvane4::GameCtrl::Instance->curEnemys.size());
    state.counters["running"] = striker.curPlayerState == Kelvane4::PlayerState::Run ? 1.0 : 0.0;
}

} // namespace

BENCHMARK(Game4Frame)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
