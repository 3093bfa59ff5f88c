/*
 * Opens and closes the settings panel, changes level and switches the background music. awake()
 * publishes the instance through which MainHud finds the open button, and start() binds the
 * widgets to the handlers below. MusicCtrl is optional throughout: without it there is no click
 * sound and the music switch has no effect.
 */
#include "presentation/SettingUI.h"

#include "core/LevelCtrl.h"
#include "engine/scene/Collaborators.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "feedback/MusicCtrl.h"

namespace {

void playClick() {
    if (MusicCtrl::instance) {
        MusicCtrl::instance->PlayAudioEffect("click", 1.0f);
    }
}

} // namespace

void SettingUI::awake() {
    instance = this;
}

void SettingUI::start() {
    engine::requireCollaborators(*this, {{"upLevelBtn", upLevelBtn},
                                         {"nextLevelBtn", nextLevelBtn},
                                         {"bg", bg},
                                         {"openBtn", openBtn},
                                         {"closeBtn", closeBtn},
                                         {"bgMusic", bgMusic}});
    upLevelBtn->onClick.add(this, &SettingUI::upLevelBtnClick);
    nextLevelBtn->onClick.add(this, &SettingUI::nextLevelBtnClick);
    openBtn->onClick.add(this, &SettingUI::show);
    closeBtn->onClick.add(this, &SettingUI::hide);
    // The start state is shown before listening, so starting reports no change.
    if (MusicCtrl::instance) {
        // Without a MusicCtrl the toggle keeps the state it already has.
        bgMusic->setIsOnWithoutNotify(MusicCtrl::instance->isBgPlay);
    }
    bgMusic->onValueChanged.add(this, &SettingUI::onMusicToggle);
}

void SettingUI::show() {
    // Only the background object is switched; the open button is left alone, since MainHud shows
    // and hides it with the main HUD.
    bg->setActive(true);
}

void SettingUI::hide() {
    bg->setActive(false);
}

void SettingUI::upLevelBtnClick() {
    LevelCtrl::Instance()->loadUpLevel();
    // MusicCtrl is looked up only now, after the load call, so the click needs an instance that is
    // there at this point.
    playClick();
}

void SettingUI::nextLevelBtnClick() {
    LevelCtrl::Instance()->loadNextLevel();
    playClick();
}

void SettingUI::onMusicToggle(bool on) {
    MusicCtrl* music = MusicCtrl::instance.get();
    if (!music) {
        return;
    }
    if (on) {
        music->PlayBGaudio();
    } else {
        music->StopBGaudio();
    }
    // Runs for on and off alike, so MusicCtrl is told the new state as well as being started or
    // stopped.
    music->isBgMusicPlay(on);
}
