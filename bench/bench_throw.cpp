// The throwing game without drawing, in "Game5" as it is played. StonesCastingAmongTheTargets:
// one frame's sweeps of 20 stones in flight among the four targets' body parts and the yard's
// walls, for each cast type (each stone moves one frame's travel, 0.3 units, along its own lane
// through the targets, and sweeps that step). Game5Frame: one whole frame of the running level
// while stones keep flying (a throw every half second, at the back wall, so the targets stay up
// and the work stays the same). The goal of both is at most 1% of a 16.7 ms frame.
#include "AllocationCounter.h"
#include "engine/Runtime.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneCatalog.h"
#include "engine/scene/SceneSystem.h"
#include "prototypes/throw/GameProcessControl.h"
#include "prototypes/throw/RayCaster.h"
#include "scenes/SceneList.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using engine::Vector3;

constexpr double FrameStep = 1.0 / 60.0;
constexpr int Stones = 20;
constexpr float StepLength = 0.3f; // a stone's travel in one frame at 18 units a second

std::unique_ptr<engine::Runtime> openGame5() {
    auto runtime = std::make_unique<engine::Runtime>(engine::RuntimeOptions{3, {}, nullptr});
    engine::Log::setEnabled(false);
    scenes::addScenes(runtime->catalog());
    scenes::addResources(runtime->resources());
    runtime->scenes().load("Game5");
    runtime->step(FrameStep);
    return runtime;
}

// Stones that are no bullets: their hits change nothing, so every frame sweeps the same scene.
std::vector<RayCaster*> stones(CastType type) {
    std::vector<RayCaster*> made;
    for (int i = 0; i < Stones; ++i) {
        auto* caster = engine::GameObject::create("Stone")->addComponent<RayCaster>();
        caster->castType = type;
        caster->radius = 0.12f;
        made.push_back(caster);
    }
    return made;
}

// Lanes from the thrower's side of the yard to the back wall, spread across the targets.
Vector3 laneStart(int stone) { return {-5.0f + 0.5f * static_cast<float>(stone), 1.2f, 1.0f}; }

void StonesCastingAmongTheTargets(benchmark::State& state) {
    auto runtime = openGame5();
    CastType type = static_cast<CastType>(state.range(0));
    std::vector<RayCaster*> flying = stones(type);
    runtime->step(FrameStep); // their start-up steps
    std::vector<float> travelled(Stones);
    for (int i = 0; i < Stones; ++i) {
        travelled[static_cast<std::size_t>(i)] = static_cast<float>(i); // staggered along their lanes
    }
    std::size_t allocationsBefore = bench::allocationCount();
    for (auto _ : state) {
        for (int i = 0; i < Stones; ++i) {
            float& along = travelled[static_cast<std::size_t>(i)];
            along = along + StepLength > 18.0f ? 0.0f : along + StepLength;
            RayCaster* stone = flying[static_cast<std::size_t>(i)];
            stone->transform()->setPosition(laneStart(i) + Vector3(0.1f * along, 0.0f, along));
            if (along == 0.0f) {
                stone->lastPosition = stone->transform()->position();
            }
            type == CastType::Sphere ? stone->CastSphere() : stone->CastRay();
        }
    }
    state.counters["allocs/frame"] = static_cast<double>(bench::allocationCount() - allocationsBefore) /
                                     static_cast<double>(state.iterations());
}

void Game5Frame(benchmark::State& state) {
    auto runtime = openGame5();
    GameProcessControl::Instance()->BulletLeft = 1 << 30; // set quietly: no row of a billion icons
    engine::Vector2 backWall = engine::Camera::main()->worldToScreenPoint({0.0f, 1.2f, 19.0f}).xy();
    int frame = 0;
    auto play = [&] {
        // Press and release on the back wall every half second: a throw whose stone hits the wall.
        if (frame % 30 == 0) {
            runtime->input().touchBegan(0, backWall);
        } else if (frame % 30 == 1) {
            runtime->input().touchEnded(0, backWall);
        }
        ++frame;
        runtime->step(FrameStep);
    };
    for (int i = 0; i < 300; ++i) {
        play();
    }
    std::size_t inFlight = 0;
    std::size_t samples = 0;
    for (auto _ : state) {
        play();
        if (frame % 64 == 0) { // sampled: counting is not the frame's work
            inFlight += engine::GameObject::findGameObjectsWithTag("Bullet").size();
            ++samples;
        }
    }
    state.counters["stones in flight"] = samples ? static_cast<double>(inFlight) / static_cast<double>(samples) : 0.0;
}

} // namespace

BENCHMARK(StonesCastingAmongTheTargets)->Arg(static_cast<int>(CastType::Ray))->Arg(static_cast<int>(CastType::Sphere));
BENCHMARK(Game5Frame);

BENCHMARK_MAIN();
