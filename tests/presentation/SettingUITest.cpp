/*
 * Checks the settings panel: opening and closing it, stepping between levels, and keeping the
 * music toggle in line with the saved switch. The fixture registers empty level scenes and starts
 * at level 1; a test then calls buildScene to wire up the panel and steps a frame so that start-up
 * code runs. Clicks are raised directly on the buttons' events, and results are read from the
 * level controller, the save store and the trace lines.
 */
#include "presentation/SettingUI.h"

#include "core/GameData.h"
#include "core/LevelCtrl.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "feedback/MusicCtrl.h"
#include "support/RuntimeFixture.h"

#include <algorithm>

namespace {

// A scene with the settings panel and a sound controller, the level scenes registered empty.
class Settings : public testing_support::RuntimeFixture {
protected:
    Settings() {
        // The level buttons load these scenes by name, so they must be in the catalog, though
        // their contents do not matter here.
        for (const char* name : {"Level_1", "Level_2"}) {
            runtime().catalog().add(name, [] {});
        }
        LevelCtrl::Instance()->setLevelConf(1);
    }

    void buildScene(bool musicOn = true) {
        loadScene("Scene", [this, musicOn] {
            // The switch is saved before the controller and panel are created, so both find it in
            // place when they start. This write also appears in the trace.
            engine::SaveStore::setBool("BgMusicPlay", musicOn);
            auto* sounds = engine::GameObject::create("MusicCtrl");
            sounds->addComponent<engine::AudioSource>();
            sounds->addComponent<MusicCtrl>();
            settings = widget("Settings", nullptr)->addComponent<SettingUI>();
            engine::Transform* root = settings->transform();
            // The open button hangs on the root, not on the panel, so it stays active while the
            // panel is hidden.
            settings->openBtn = widget("OpenBtn", root)->addComponent<engine::Button>();
            settings->bg = widget("SettingsPanel", root);
            engine::Transform* panel = settings->bg->transform();
            settings->closeBtn = widget("CloseBtn", panel)->addComponent<engine::Button>();
            settings->upLevelBtn = widget("UpLevelBtn", panel)->addComponent<engine::Button>();
            settings->nextLevelBtn = widget("NextLevelBtn", panel)->addComponent<engine::Button>();
            settings->bgMusic = widget("MusicToggle", panel)->addComponent<engine::Toggle>();
            settings->bg->setActive(false);
        });
    }

    // Counts the trace lines that record a write of the music switch. Comparing counts catches a
    // write that stores the value already there, which reading the store would not show.
    std::ptrdiff_t musicSaves() const {
        return std::count_if(traceLines().begin(), traceLines().end(), [](const std::string& line) {
            return line.find(R"("event":"store_write")") != std::string::npos &&
                   line.find(R"("key":"BgMusicPlay")") != std::string::npos;
        });
    }
    // Reads the state in the hierarchy, so a hidden parent would count as hidden too.
    bool panelShown() const { return settings->bg->activeInHierarchy(); }

    SettingUI* settings = nullptr;

private:
    static engine::GameObject* widget(const char* name, engine::Transform* parent) {
        auto* object = engine::GameObject::createWith<engine::RectTransform>(name);
        object->transform()->setParent(parent, false);
        return object;
    }
};

} // namespace

TEST_F(Settings, ThePanelOpensAndClosesWithItsButtons) {
    buildScene();
    step();
    EXPECT_FALSE(panelShown());
    settings->openBtn->onClick.raise();
    EXPECT_TRUE(panelShown());
    settings->closeBtn->onClick.raise();
    EXPECT_FALSE(panelShown());
}

TEST_F(Settings, TheLevelButtonsStepOneLevelButNeverBelowTheFirst) {
    buildScene();
    step();
    LevelCtrl* level = LevelCtrl::Instance();
    // At level 1 the button must do nothing at all, so the test also checks that no scene load was
    // traced, not just that the number stayed at 1.
    settings->upLevelBtn->onClick.raise();
    EXPECT_EQ(level->curLevel, 1);
    EXPECT_FALSE(traced("scene_load_started"));
    // The level changes within the click, with no frame stepped: 1 goes to 2, then back to 1, and
    // GameData must agree with the level controller.
    settings->nextLevelBtn->onClick.raise();
    EXPECT_EQ(level->curLevel, 2);
    settings->upLevelBtn->onClick.raise();
    EXPECT_EQ(level->curLevel, 1);
    EXPECT_EQ(GameData::Instance()->GetSceneLevel(), 1);
}

TEST_F(Settings, TheMusicToggleStartsAtTheSavedSwitchWithoutSavingIt) {
    for (bool on : {true, false}) {
        buildScene(on);
        // The toggle is first set to the wrong value without notifying, so it can match the saved
        // switch only if start-up corrects it.
        settings->bgMusic->setIsOnWithoutNotify(!on);
        // Counted after the scene is built, which leaves out the fixture's own write. If start-up
        // set the toggle in a way that raised its change event, the count would rise.
        const auto savedBefore = musicSaves();
        step();
        EXPECT_EQ(settings->bgMusic->isOn(), on);
        EXPECT_EQ(musicSaves(), savedBefore);
    }
}

TEST_F(Settings, SwitchingTheMusicSavesTheNewState) {
    buildScene(true);
    step();
    settings->bgMusic->setIsOn(false);
    // The fallback is the opposite of the expected value here and below, so a missing key would
    // fail the check.
    EXPECT_FALSE(engine::SaveStore::getBool("BgMusicPlay", true));
    settings->bgMusic->setIsOn(true);
    EXPECT_TRUE(engine::SaveStore::getBool("BgMusicPlay", false));
}
