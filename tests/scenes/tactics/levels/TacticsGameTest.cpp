/*
 * Runs the whole game from the loading scene through to the saved result, frame by frame and
 * without a window of its own. A test calls start, then steps the runtime or lets runUntil do so
 * until a condition holds. Saves live in a directory that outlasts each runtime within a test, so
 * calling start again stands for quitting and coming back.
 */
#include "core/GameData.h"
#include "engine/Runtime.h"
#include "engine/audio/ClipFolder.h"
#include "engine/audio/ToneSynthesis.h"
#include "engine/platform/Trace.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneCatalog.h"
#include "engine/scene/SceneSystem.h"
#include "engine/storage/SaveStore.h"
#include "scenes/SceneList.h"
#include "scenes/tactics/demo/AutoPlayer.h"
#include "tactics/board/GameCtrl.h"
#include "tactics/board/GridsCtrl.h"
#include "tactics/presentation/GameoverUICtrl.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

constexpr double FrameStep = 1.0 / 60.0;

// The whole game from the loading scene, with its saves in a directory of its own.
class TacticsGame : public ::testing::Test {
protected:
    // The process id keeps test processes running at the same time apart; leftovers under the same
    // name are cleared first.
    TacticsGame() : dir_(std::filesystem::temp_directory_path() / ("brawl-tactics-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    ~TacticsGame() override {
        // The runtime was given this directory for its saves, so it has to be gone before the
        // directory is deleted.
        runtime_.reset();
        std::filesystem::remove_all(dir_);
    }

    void start(std::uint32_t seed) {
        // The old runtime is destroyed before the new one is made, so the two never exist
        // together. The directory is left alone, which carries the saves over.
        runtime_.reset();
        trace_ = std::make_shared<engine::MemoryTraceSink>();
        runtime_ = std::make_unique<engine::Runtime>(engine::RuntimeOptions{seed, dir_, trace_});
        scenes::addScenes(runtime_->catalog());
        scenes::addResources(runtime_->resources());
        for (const char* clip : {"click", "run", "move", "hit", "bump", "timefreeze", "bgm"}) {
            engine::addClipToFolder(runtime_->resources(), "AudioCilp", engine::synthesizeTone(clip, {.seconds = 0.1f}));
        }
        runtime_->scenes().load("Loading");
    }

    // Runs frames until `done` holds or the game time runs out; false when it ran out.
    template <class Done>
    bool runUntil(Done done, double gameSeconds) {
        // The condition is tested after each step and not before the first, so even one that
        // already holds costs a frame.
        for (double t = 0; t < gameSeconds; t += FrameStep) {
            runtime_->step(FrameStep);
            if (done()) {
                return true;
            }
        }
        return false;
    }

    std::filesystem::path dir_;
    std::shared_ptr<engine::MemoryTraceSink> trace_;
    std::unique_ptr<engine::Runtime> runtime_;
};

bool levelScene(const char* name) { return engine::SceneManager::getActiveScene().name() == name; }

} // namespace

TEST_F(TacticsGame, TheLoadingSceneOpensTheSavedLevelAfterItsHundredFrames) {
    start(1);
    for (int frame = 1; frame < 100; ++frame) {
        runtime_->step(FrameStep);
        ASSERT_TRUE(levelScene("Loading")) << "frame " << frame;
    }
    runtime_->step(FrameStep);
    EXPECT_TRUE(levelScene("Level_1"));
    // The scene is active now, but its controllers need a frame before their instances and lists
    // can be read.
    runtime_->step(FrameStep);
    ASSERT_TRUE(GridsCtrl::Instance);
    EXPECT_EQ(GridsCtrl::Instance->gridList.size(), 4u);
    EXPECT_EQ(GameCtrl::Instance->curEnemyList.size(), 2u);
}

TEST_F(TacticsGame, ADamagedSavedLevelBootsLevelOne) {
    start(1);
    // Written through the first runtime and met by the second, which has to fall back to level 1
    // with its four rows.
    engine::SaveStore::setInt("SceneLevel", -3);
    start(1);
    ASSERT_TRUE(runUntil([] { return levelScene("Level_1"); }, 5.0));
    runtime_->step(FrameStep);
    EXPECT_EQ(GridsCtrl::Instance->gridList.size(), 4u);
}

TEST_F(TacticsGame, LevelOneIsPlayedToTheWinScreenAndTheCoinsAreSaved) {
    start(7);
    // The object is created in the loading scene and must survive the change to the level, or
    // nobody would play it.
    engine::dontDestroyOnLoad(engine::GameObject::create("AutoPlayer"));
    engine::GameObject::find("AutoPlayer")->addComponent<AutoPlayer>();
    bool won = runUntil(
        [] { return GameoverUICtrl::instance && GameoverUICtrl::instance->gameoverRes == gameOverResult::win; }, 600.0);
    // Stops here if the time ran out, since the coins and the next level mean nothing without a
    // win.
    ASSERT_TRUE(won) << "level 1 was not won in ten minutes of game time";
    EXPECT_EQ(GameData::Instance()->GetCoin(), 520);
    // Quitting and starting again resumes with the saved coins; the won level goes on to level 2
    // once the next button is pressed, which the auto-player does.
    ASSERT_TRUE(runUntil([] { return levelScene("Level_2"); }, 30.0));
    // No auto-player is added this time: level 2 has to come from the save alone.
    start(7);
    EXPECT_EQ(GameData::Instance()->GetCoin(), 520);
    // Read before any frame has run, so the value comes from storage and not from play.
    EXPECT_EQ(GameData::Instance()->GetSceneLevel(), 2);
    ASSERT_TRUE(runUntil([] { return levelScene("Level_2"); }, 5.0));
}
