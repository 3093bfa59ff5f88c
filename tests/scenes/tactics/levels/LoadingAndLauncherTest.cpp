/*
 * Covers the way into the games: the loading bar, the launcher's buttons, the level records and
 * the text that sums up a demo run. The fixture only registers scenes and resources; each test
 * then loads the scene it needs and steps it before looking at its objects. Button presses are
 * raised directly on onClick, and the resulting scene change is checked a few frames later.
 */
#include "core/GameConfig.h"
#include "core/GameStart.h"
#include "core/TestLoadGame.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PressedTint.h"
#include "engine/ui/Text.h"
#include "engine/scene/SceneCatalog.h"
#include "engine/scene/SceneSystem.h"
#include "scenes/SceneList.h"
#include "scenes/tactics/demo/AutoPlayer.h"
#include "support/RuntimeFixture.h"

namespace {

class Boot : public testing_support::RuntimeFixture {
protected:
    Boot() {
        scenes::addScenes(runtime().catalog());
        scenes::addResources(runtime().resources());
    }
};

} // namespace

TEST_F(Boot, TheBarFillsOneHundredthPerFrameAndTheLogIsSwitchedOff) {
    runtime().scenes().load("Loading");
    auto* loader = engine::GameObject::find("GameStart")->getComponent<GameStart>();
    step();
    EXPECT_FLOAT_EQ(loader->progressBar->fillAmount(), 0.01f);
    EXPECT_FALSE(engine::Log::enabled());
    // Makes 99 frames in all, the last at which the loading scene is still open and the bar stands
    // at 0.99.
    step(98);
    EXPECT_EQ(engine::SceneManager::getActiveScene().name(), "Loading");
    EXPECT_FLOAT_EQ(loader->progressBar->fillAmount(), 0.99f);
}

TEST_F(Boot, OutsideTheLoadingSceneTheLoaderOnlyMovesItsBar) {
    // A scene with nothing but the loader, under another name, so that the name of the scene is
    // what differs from a normal boot.
    runtime().catalog().add("Elsewhere", [] { engine::GameObject::create("GameStart")->addComponent<GameStart>(); });
    runtime().scenes().load("Elsewhere");
    // Well past the hundred frames after which the loading scene would have moved on.
    step(150);
    EXPECT_EQ(engine::SceneManager::getActiveScene().name(), "Elsewhere");
    EXPECT_FALSE(traced("scene_load_started"));
    // Leads back to the loading scene from wherever the game is; the change shows after the next
    // frame.
    GameStart::Initialize();
    step();
    EXPECT_EQ(engine::SceneManager::getActiveScene().name(), "Loading");
}

TEST_F(Boot, EachLauncherButtonOpensItsGame) {
    struct Case {
        // A pointer to member, so that one loop can reach each button on a newly found launcher.
        engine::Ref<engine::Button> TestLoadGame::*button;
        const char* scene;
    };
    // The numbers of buttons and scenes do not match: btn1 opens Game3 and btn3 opens Game5.
    const Case cases[] = {{&TestLoadGame::btn1, "Game3"},
                          {&TestLoadGame::btn2, "Game2"},
                          {&TestLoadGame::btn3, "Game5"},
                          {&TestLoadGame::btn4, "Game4"}};
    for (const Case& c : cases) {
        // The previous press has left the launcher, so it is loaded again and its component looked
        // up anew.
        runtime().scenes().load("Launcher");
        step();
        auto* launcher = engine::GameObject::find("TestLoadGame")->getComponent<TestLoadGame>();
        // A second handler would make one press act twice.
        EXPECT_EQ((launcher->*c.button)->onClick.handlerCount(), 1u);
        (launcher->*c.button)->onClick.raise();
        step(3);
        EXPECT_EQ(engine::SceneManager::getActiveScene().name(), c.scene);
    }
}

TEST_F(Boot, TheLevelConfigurationHoldsARecordForEachLevelScene) {
    // Clears the shared data first, so the lookups cannot lean on what an earlier test left there.
    GameConfData::_gameData = nullptr;
    for (int level : {1, 2}) {
        std::optional<SceneLevelData> record = GameConfData::getSceneLevelData(level);
        ASSERT_TRUE(record) << level;
        EXPECT_EQ(record->level, std::to_string(level));
        EXPECT_EQ(record->user, "Level_" + std::to_string(level));
    }
    // The numbers just outside the range, 3 and 0, give an empty optional and not a default
    // record.
    EXPECT_FALSE(GameConfData::getSceneLevelData(3));
    EXPECT_FALSE(GameConfData::getSceneLevelData(0));
}

TEST_F(Boot, TheLauncherNamesEachGameShowsAPressAndGreysOutTheGamesStillToCome) {
    runtime().scenes().load("Launcher");
    step();
    for (const char* scene : {"Loading", "Game2", "Game3", "Game4", "Game5"}) {
        engine::GameObject* entry = engine::GameObject::find(scene);
        ASSERT_TRUE(entry) << scene;
        const std::string label = entry->transform()->find("Label")->gameObject()->getComponent<engine::Text>()->text();
        // The label has to be a name of its own, not the scene's name such as Game2.
        EXPECT_EQ(label.find("Game"), std::string::npos) << label;
        EXPECT_TRUE(entry->getComponent<engine::PressedTint>()) << scene;
        // Ties the button to the catalog: registering a scene must also make its entry pressable.
        EXPECT_EQ(entry->getComponent<engine::Button>()->interactable(), runtime().catalog().contains(scene)) << scene;
    }
    engine::GameObject::find("Loading")->getComponent<engine::Button>()->onClick.raise();
    step(3);
    EXPECT_EQ(engine::SceneManager::getActiveScene().name(), "Loading");
}

TEST_F(Boot, TheDemoSummarySaysOfEachLevelWhetherItWasWonOrLostInHowManyTurns) {
    auto* player = engine::GameObject::create("AutoPlayer")->addComponent<AutoPlayer>();
    using Outcome = AutoPlayer::LevelResult::Outcome;
    player->finished = {{1, Outcome::won, 3, 41, {}}, {2, Outcome::lost, 1, 0, {}}};
    std::string summary = scenes::demoSummary(60);
    // The line breaks at both ends pin the whole line. The values 3 and 41 appear as turns and hit
    // points; the lost level below has the singular "turn" and no hit points.
    EXPECT_NE(summary.find("\n  level 1: won in 3 turns with 41 HP left\n"), std::string::npos) << summary;
    EXPECT_NE(summary.find("\n  level 2: lost in 1 turn\n"), std::string::npos) << summary;
    EXPECT_EQ(summary.find("finished"), std::string::npos) << summary;
}
