#include "core/GameStart.h"
#include "core/TestLoadGame.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "scenes/SceneList.h"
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
    step(98);
    EXPECT_EQ(engine::SceneManager::getActiveScene().name(), "Loading");
    EXPECT_FLOAT_EQ(loader->progressBar->fillAmount(), 0.99f);
}

TEST_F(Boot, OutsideTheLoadingSceneTheLoaderOnlyMovesItsBar) {
    runtime().catalog().add("Elsewhere", [] { engine::GameObject::create("GameStart")->addComponent<GameStart>(); });
    runtime().scenes().load("Elsewhere");
    step(150);
    EXPECT_EQ(engine::SceneManager::getActiveScene().name(), "Elsewhere");
    EXPECT_FALSE(traced("scene_load_started"));
    GameStart::Initialize();
    step();
    EXPECT_EQ(engine::SceneManager::getActiveScene().name(), "Loading");
}

TEST_F(Boot, EachLauncherButtonOpensItsGame) {
    struct Case {
        engine::Ref<engine::Button> TestLoadGame::*button;
        const char* scene;
    };
    const Case cases[] = {{&TestLoadGame::btn1, "Game3"},
                          {&TestLoadGame::btn2, "Game2"},
                          {&TestLoadGame::btn3, "Game5"},
                          {&TestLoadGame::btn4, "Game4"}};
    for (const Case& c : cases) {
        runtime().scenes().load("Launcher");
        step();
        auto* launcher = engine::GameObject::find("TestLoadGame")->getComponent<TestLoadGame>();
        EXPECT_EQ((launcher->*c.button)->onClick.handlerCount(), 1u);
        (launcher->*c.button)->onClick.raise();
        step(3);
        EXPECT_EQ(engine::SceneManager::getActiveScene().name(), c.scene);
    }
}
