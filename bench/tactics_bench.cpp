// The tactics game without drawing: one frame of a running 6 x 6 level, the enemy's path search on
// that board, what the board shows each frame of the player's turn on it (the forecast of every
// enemy and the preview of one card over every cell; the goal is 1% of a 16.7 ms frame), a whole
// level 1 played from the loading scene to the win screen by the auto-player (simulated seconds
// per second of wall-clock time), and the balance simulation's runs (runs per second, one core).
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
#include "scenes/tactics/demo/LevelRun.h"
#include "tactics/board/GameCtrl.h"
#include "tactics/board/GridsCtrl.h"
#include "tactics/fighters/EnemyIntent.h"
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

// The opening cut short, the player's turn on the second level's board with its four enemies.
void IntentsAndPreviewPerFrame(benchmark::State& state) {
    auto runtime = makeGame(3);
    LevelCtrl::Instance()->curLevel = 2;
    LevelCtrl::Instance()->setLevelConf(2);
    runtime->scenes().load("Level_2");
    runtime->step(FrameStep);
    GameCtrl* game = GameCtrl::Instance.get();
    game->roundCount = 2;
    game->curRound.set(roundEnum::player);
    Player& player = *game->mPlayer;
    const Card kick(4, CardEnum::Front_Kick, CardType::attack, "Front Kick", 1, 6);
    std::vector<GridList> cells;
    for (const GridList& row : GridsCtrl::Instance->gridList) {
        for (const engine::Ref<Grid>& cell : row) {
            cells.push_back({cell});
        }
    }
    std::size_t shown = 0;
    const auto begin = std::chrono::steady_clock::now();
    for (auto _ : state) {
        shown += forecastEnemyTurn().size();
        for (const GridList& cell : cells) {
            shown += player.previewCard(kick, cell).fighters.size();
        }
    }
    benchmark::DoNotOptimize(shown);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    state.counters["% of a 60 Hz frame"] = 100.0 * seconds / static_cast<double>(state.iterations()) * 60.0;
}

// One run of the balance simulation per iteration: a level from its start to its result.
void SimulatedLevelRun(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    std::uint32_t seed = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(scenes::playLevelRun({.level = level, .seed = seed++}).turns);
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("items/s = runs per second on one core");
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
BENCHMARK(IntentsAndPreviewPerFrame);
BENCHMARK(SimulatedLevelRun)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(Level1ToWinScreen)->Iterations(3)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
