/*
 * Checks the pause menu inside the game's own scenes: the Escape key, the stopped clock, the way
 * to the launcher, quitting, the settings, and the overlay shown on lost focus. open loads a
 * scene, gives it three steps to settle and keeps its menu for the checks. Keys then go through
 * the input and take effect in a step, while buttons have their click event raised directly.
 */
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneSystem.h"
#include "engine/time/Clock.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "scenes/menu/PauseMenu.h"
#include "scenes/tactics/levels/LevelFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using engine::KeyCode;

class PauseMenus : public testing_support::LevelFixture {
protected:
    void open(const std::string& scene) {
        runtime().scenes().load(scene);
        step(3);
        // The pointer is refreshed only here. After a button has changed the scene it still refers
        // to the old scene's menu, so open has to run again before menu is used.
        menu = GameObject::find("PauseMenu")->getComponent<scenes::PauseMenu>();
    }

    void tapKey(KeyCode key) {
        // The key goes down and up in separate frames, so the next tap is a new press.
        runtime().input().keyDown(key);
        step();
        runtime().input().keyUp(key);
        step();
    }

    void click(const char* button) {
        // No pointer is involved, so the button's position and anything drawn over it play no
        // part.
        GameObject::find(button)->getComponent<engine::Button>()->onClick.raise();
        step(3);
    }

    scenes::PauseMenu* menu = nullptr;
};

TEST_F(PauseMenus, EscOpensTheMenuOverEverySceneStopsTheClockAndClosesItAgain) {
    for (const std::string& scene : runtime().catalog().names()) {
        open(scene);
        ASSERT_TRUE(menu) << scene;
        EXPECT_FALSE(menu->isOpen()) << scene;
        tapKey(KeyCode::Escape);
        EXPECT_TRUE(menu->isOpen()) << scene;
        EXPECT_TRUE(engine::Time::isPaused()) << scene;
        float before = engine::Time::time();
        step(30);
        EXPECT_FLOAT_EQ(engine::Time::time(), before) << scene;
        tapKey(KeyCode::Escape);
        EXPECT_FALSE(menu->isOpen()) << scene;
        EXPECT_FALSE(engine::Time::isPaused()) << scene;
    }
}

TEST_F(PauseMenus, TheMenuLeadsBackToTheLauncherAndQuits) {
    open("Level_1");
    tapKey(KeyCode::Escape);
    click("LauncherBtn");
    EXPECT_EQ(engine::SceneManager::getActiveScene().name(), "Launcher");
    EXPECT_FALSE(engine::Time::isPaused());
    open("Launcher");
    tapKey(KeyCode::Escape);
    click("QuitBtn");
    EXPECT_TRUE(engine::Application::isQuitting());
}

TEST_F(PauseMenus, ItsOwnSettingsSwitchTheMusicAndEscStepsBackToTheMenu) {
    open("Demo");
    tapKey(KeyCode::Escape);
    click("SettingsBtn");
    EXPECT_TRUE(GameObject::find("PauseSettings")->activeSelf());
    GameObject::find("MusicToggle")->getComponent<engine::Toggle>()->setIsOn(false);
    // The fallback is true, so false can only come from a value that the toggle caused to be
    // stored.
    EXPECT_FALSE(engine::SaveStore::getBool("BgMusicPlay", true));
    tapKey(KeyCode::Escape);
    EXPECT_TRUE(GameObject::find("PausePanel")->activeSelf());
    // Escape goes up one level from the settings, so the menu is back but the clock still stands.
    EXPECT_TRUE(engine::Time::isPaused());
}

TEST_F(PauseMenus, PausedShowsOverTheSceneWhileTheWindowHasLostTheFocus) {
    open("Level_2");
    GameObject* shade = GameObject::find("PausedOverlay")->transform()->find("Shade")->gameObject();
    EXPECT_FALSE(shade->activeSelf());
    engine::Application::setFocused(false);
    EXPECT_TRUE(shade->activeSelf()) << "shown at once: no frame runs while the game is held";
    engine::Application::setFocused(true);
    EXPECT_FALSE(shade->activeSelf());
}

} // namespace
