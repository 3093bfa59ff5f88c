// Ten ragdolls on the tactics game's 6 x 6 board (its floor, surface, walls, doors and two crates
// as the level builds them), one physics step at a time. TenFalling: the step while the ten fall from
// standing, each knocked a different way, into each other and against the walls (the first 1.5 s
// of the fall, replayed). TenAtRest: the step once all ten lie asleep. The goals: at most 0.5 ms
// (3% of a 16.7 ms frame) falling, at most 20 us at rest.
#include "AllocationCounter.h"
#include "engine/Runtime.h"
#include "engine/anim/RagdollUtility.h"
#include "engine/physics/DynamicsWorld.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneCatalog.h"
#include "engine/scene/SceneSystem.h"
#include "engine/time/Clock.h"
#include "scenes/tactics/fighters/FighterTemplates.h"
#include "scenes/tactics/levels/Arena.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using engine::Vector3;

constexpr int Ragdolls = 10;
constexpr int FallingSteps = 75;

struct Board {
    std::unique_ptr<engine::Runtime> runtime;
    std::vector<engine::RagdollUtility*> ragdolls;
};

// The board and ten enemies standing on its cells, every one switched on and given a blow.
Board fallingBoard() {
    Board board;
    board.runtime = std::make_unique<engine::Runtime>(engine::RuntimeOptions{5, {}, nullptr});
    engine::Log::setEnabled(false);
    scenes::tactics::addFighterResources(board.runtime->resources());
    scenes::tactics::BoardShape shape{6, 6};
    board.runtime->catalog().add("Board", [&board, shape] {
        scenes::tactics::buildArena(shape);
        scenes::tactics::buildBoard(shape, {{1, 4}, {4, 1}});
        for (int i = 0; i < Ragdolls; ++i) {
            engine::GameObject* enemy = engine::instantiate(*engine::Resources::loadPrefab("Prefabs/Enemy"));
            enemy->transform()->setPosition(shape.cellPosition(i % 6, (i * 7 / 6) % 6));
            board.ragdolls.push_back(enemy->getComponent<engine::RagdollUtility>());
        }
    });
    board.runtime->scenes().load("Board");
    board.runtime->step(0.02);
    for (int i = 0; i < Ragdolls; ++i) {
        engine::RagdollUtility* ragdoll = board.ragdolls[static_cast<std::size_t>(i)];
        float angle = static_cast<float>(i) * 2.4f;
        Vector3 chest = ragdoll->transform()->position() + Vector3{0, 1.3f, 0};
        ragdoll->enableRagdoll();
        ragdoll->addImpulseAtPosition(Vector3{std::cos(angle), 0.1f, std::sin(angle)} * 45.0f, chest);
    }
    return board;
}

void physicsStep() {
    engine::Runtime::current().service<engine::DynamicsWorld>().step(engine::Time::fixedDeltaTime());
}

void TenFalling(benchmark::State& state) {
    auto board = std::make_unique<Board>(fallingBoard());
    int steps = 0;
    for (auto _ : state) {
        if (steps == FallingSteps) {
            state.PauseTiming();
            board.reset();
            board = std::make_unique<Board>(fallingBoard());
            steps = 0;
            state.ResumeTiming();
        }
        physicsStep();
        ++steps;
    }
}
BENCHMARK(TenFalling)->Unit(benchmark::kMicrosecond);

void TenAtRest(benchmark::State& state) {
    Board board = fallingBoard();
    for (int step = 0; step < 500; ++step) {
        physicsStep();
    }
    for (engine::RagdollUtility* ragdoll : board.ragdolls) {
        if (!ragdoll->isResting()) {
            state.SkipWithError("a ragdoll is still moving after 10 s");
            return;
        }
    }
    std::size_t before = bench::allocationCount();
    for (auto _ : state) {
        physicsStep();
    }
    state.counters["allocs/step"] = benchmark::Counter(static_cast<double>(bench::allocationCount() - before),
                                                       benchmark::Counter::kAvgIterations);
}
BENCHMARK(TenAtRest)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
