// The tactics game without drawing: one frame of a running 6 x 6 level, the enemy's path search on
// that board, and a whole level 1 played from the loading scene to the win screen by the
// auto-player (simulated seconds per second of wall-clock time).
#include "core/LevelCtrl.h"
#include "engine/Runtime.h"
#include "engine/audio/ClipFolder.h"
#include "engine/audio/ToneSynthesis.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneCatalog.h"
#include "engine/scene/SceneSystem.h"
#include "scenes/SceneList.h"
#include "scenes/tactics/demo/AutoPlayer.h"
#include "tactics/board/GameCtrl.h"
#include "tactics/board/GridsCtrl.h"
#include "tactics/fighters/Player.h"
#include "tactics/presentation/GameoverUICtrl.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

constexpr double FrameStep = 1.0 / 60.0;

std::unique_ptr<engine::Runtime> makeGame(std::uint32_t seed) {
    auto runtime = std::make_unique<engine::Runtime>(engine::RuntimeOptions{seed, {}, nullptr});
    engine::Log::setEnabled(false); // the game switches its log off in the loading scene; levels opened directly too
    scenes::addScenes(runtime->catalog());
    scenes::addResources(runtime->resources());
    for (const char* clip : {"click", "run", "move", "hit", "bump", "timefreeze", "bgm"}) {
        engine::addClipToFolder(runtime->resources(), "AudioCilp", engine::synthesizeTone(clip, {.seconds = 0.1f}));
    }
    return runtime;
}

void Level2Frame(benchmark::State& state) {
    auto runtime = makeGame(3);
    LevelCtrl::Instance()->setLevelConf(2);
    runtime->scenes().load("Level_2");
    // Past the opening and into the enemies' walks, so fighters, routines and tweens are busy.
    for (int i = 0; i < 400; ++i) {
        runtime->step(FrameStep);
    }
    for (auto _ : state) {
        runtime->step(FrameStep);
    }
}

void FindViableWay1(benchmark::State& state) {
    auto runtime = makeGame(3);
    LevelCtrl::Instance()->setLevelConf(2);
    runtime->scenes().load("Level_2");
    runtime->step(FrameStep);
    GridsCtrl* board = GridsCtrl::Instance.get();
    Grid& enemy = *board->GetGrid(5, 0);
    Grid& player = *board->GetGrid(0, 5);
    enemy.gridTypee = GridType::enemy;
    player.gridTypee = GridType::player;
    for (auto _ : state) {
        benchmark::DoNotOptimize(board->findViableWay1(enemy, player));
    }
}

// Not a Google Benchmark loop: one whole level per run, reported as a speed-up over real time.
void Level1ToWinScreen(benchmark::State& state) {
    double simulated = 0.0;
    double wall = 0.0;
    for (auto _ : state) {
        auto runtime = makeGame(7);
        runtime->scenes().load("Loading");
        engine::GameObject* player = engine::GameObject::create("AutoPlayer");
        engine::dontDestroyOnLoad(player);
        player->addComponent<AutoPlayer>();
        auto begin = std::chrono::steady_clock::now();
        int frames = 0;
        while (!(GameoverUICtrl::instance && GameoverUICtrl::instance->gameoverRes == gameOverResult::win) &&
               frames < 60 * 600) {
            runtime->step(FrameStep);
            ++frames;
        }
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        simulated += frames * FrameStep;
    }
    state.counters["simulated s"] = simulated / static_cast<double>(state.iterations());
    state.counters["x real time"] = simulated / wall;
}

} // namespace

BENCHMARK(Level2Frame);
BENCHMARK(FindViableWay1);
BENCHMARK(Level1ToWinScreen)->Iterations(3)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
