/*
 * Builds a miniature level for the tests of screens and cut-scenes and gives them shortcuts for
 * running frames and checking what is visible, playing or heard. The constructor registers the
 * scenes and selects level 1; a test may then adjust the level before it calls buildLevel(), which
 * creates the objects inside a scene load and fills the pointers below. From there a test drives
 * the controllers through those pointers and uses step() or runFor() to let time pass. The private
 * builders wire up by hand the references that the controllers expect to find.
 */
#pragma once

#include "camera/PlayerCameraControl.h"
#include "camera/SphereTransform.h"
#include "core/GameData.h"
#include "core/LevelCtrl.h"
#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipFolder.h"
#include "engine/audio/ToneSynthesis.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/SaveStore.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "feedback/MusicCtrl.h"
#include "presentation/SettingUI.h"
#include "presentation/ScreenWidgets.h"
#include "support/RuntimeFixture.h"
#include "tactics/board/GameCtrl.h"
#include "tactics/fighters/Player.h"
#include "tactics/presentation/GameUICtrl.h"
#include "tactics/presentation/GameoverUICtrl.h"
#include "tactics/presentation/TimeLineCtrl.h"
#include "tactics/presentation/TipUICtrl.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>

namespace testing_support {

// A level scene reduced to what the screens and cut-scenes talk to: a round controller that is
// published but never started (so a test sets the turn itself), a user's fighter and two enemies,
// the orbit camera, bare widgets for the HUD, result screen, tip line and settings panel, and the
// cut-scene controller with empty clips of known lengths.
class PresentationFixture : public RuntimeFixture {
protected:
    static constexpr double OpeningSeconds = 1.0;
    // All different, so a test can tell which slow clip played by its length.
    static constexpr std::array<double, 3> SlowSeconds{0.5, 0.6, 0.7};
    static constexpr double EndingSeconds = 1.0;

    explicit PresentationFixture(engine::RuntimeOptions options = {}) : RuntimeFixture(std::move(options)) {
        // Level_1 and Level_2 have empty builders: the result screen's buttons need scenes of
        // these names to load, and the tests look at the load in the trace, not at the contents.
        for (const char* name : {"Loading", "Level_1", "Level_2"}) {
            runtime().catalog().add(name, [] {});
        }
        runtime().scenes().load("Loading");
        level = LevelCtrl::Instance();
        // Level 1 is the default. A test for another level sets curLevel and calls setLevelConf
        // again before buildLevel().
        level->setLevelConf(1);
        // Synthesised tones take the place of sound files, and soundPlayed() later finds them in
        // the trace by these names.
        for (const char* name : {"click", "timefreeze"}) {
            engine::addClipToFolder(runtime().resources(), "AudioCilp", engine::synthesizeTone(name, {}));
        }
    }

    // With coinText off, the HUD's reference is left unset, which lets a test run the HUD without
    // that label. The musicOn value goes into both the saved setting and the music controller.
    struct Options {
        bool coinText = true;
        bool musicOn = true;
    };

    // An overload takes the place of a default argument because compilers reject Options{} there:
    // its member initialisers are not usable until the enclosing class is complete. A function
    // body is compiled after that point.
    void buildLevel() { buildLevel(Options{}); }
    void buildLevel(Options options) {
        // The options are captured by value, so the scene builder does not depend on this call's
        // parameter.
        loadScene("Level", [this, options] {
            buildRound();
            buildCamera();
            buildMusic(options);
            auto* canvas = engine::GameObject::createWith<engine::RectTransform>("Canvas");
            canvas->addComponent<engine::Canvas>();
            buildHud(*canvas->transform(), options);
            buildSettings(*canvas->transform());
            buildResultScreen(*canvas->transform());
            buildTip(*canvas->transform());
            buildTimeLine();
        });
    }

    // Steps frames until `seconds` of scaled time have passed.
    void runFor(double seconds) { step(static_cast<int>(std::ceil(seconds / FrameStep - 1e-6))); }

    void setRound(roundEnum round) { game->SetCurRound(round); }

    // Asks about the whole chain of parents: a label counts as hidden when an ancestor is switched
    // off. Transparency plays no part, so a screen faded to alpha 0 still counts as shown.
    static bool shown(const engine::Component* widget) { return widget->gameObject()->activeInHierarchy(); }
    static bool shown(const engine::GameObject* object) { return object->activeInHierarchy(); }
    static bool playing(const engine::PlayableDirector* clip) {
        return clip->state() == engine::PlayState::Playing;
    }

    // Compares text, so the volume must be passed exactly as the trace writes the number.
    bool soundPlayed(const std::string& clip, const std::string& volume) const {
        return traced(R"("clip":")" + clip + R"(","volume":)" + volume);
    }

    bool mainHudShown() const {
        return shown(hud->LevelText.get()) && shown(hud->levelProgressGo.get()) &&
               shown(settings->openBtn.get());
    }
    // Not the opposite of mainHudShown(): if just one or two of the three parts are visible, both
    // functions return false. A HUD that is half switched therefore fails either expectation.
    bool mainHudHidden() const {
        return !shown(hud->LevelText.get()) && !shown(hud->levelProgressGo.get()) &&
               !shown(settings->openBtn.get());
    }

    // None of these pointers owns its object. The constructor sets level; the others stay null
    // until buildLevel() has run.
    LevelCtrl* level = nullptr;
    GameCtrl* game = nullptr;
    MusicCtrl* music = nullptr;
    Player* player = nullptr;
    engine::Camera* camera = nullptr;
    SphereTransform* sphere = nullptr;
    PlayerCameraControl* cameraControl = nullptr;
    GameUICtrl* hud = nullptr;
    SettingUI* settings = nullptr;
    GameoverUICtrl* result = nullptr;
    TipUICtrl* tip = nullptr;
    TimeLineCtrl* timeLine = nullptr;

private:
    void buildRound() {
        game = engine::GameObject::create("GameCtrl")->addComponent<GameCtrl>();
        // Switched off in the same builder that creates it, before a frame can start it, so the
        // turn stays where setRound() puts it.
        game->setEnabled(false);
        player = engine::GameObject::create("Player")->addComponent<Player>();
        game->mPlayer = player;
        for (const char* name : {"Enemy1", "Enemy2"}) {
            game->curEnemyList.push_back(engine::GameObject::create(name)->addComponent<Player>());
        }
    }

    void buildCamera() {
        auto* object = engine::GameObject::create("Main Camera");
        object->setTag("MainCamera");
        camera = object->addComponent<engine::Camera>();
        sphere = object->addComponent<SphereTransform>();
        cameraControl = object->addComponent<PlayerCameraControl>();
        PlayerCameraControl::instance = cameraControl;
    }

    void buildMusic(Options options) {
        auto* object = engine::GameObject::create("MusicCtrl");
        object->addComponent<engine::AudioSource>();
        auto* item = engine::GameObject::create("MusicItem");
        item->transform()->setParent(object->transform());
        // The right side of an assignment is evaluated first since C++17, so the AudioSource is
        // added before the MusicItem that refers to it.
        item->addComponent<MusicItem>()->audioSource = item->addComponent<engine::AudioSource>();
        music = object->addComponent<MusicCtrl>();
        music->items.push_back(item->getComponent<MusicItem>());
        // The saved setting and the live flag are written together, so they agree whichever one
        // the code under test reads.
        engine::SaveStore::setBool("BgMusicPlay", options.musicOn);
        music->isBgPlay = options.musicOn;
        MusicCtrl::instance = music;
    }

    void buildHud(engine::Transform& canvas, Options options) {
        hud = group("HUD", canvas)->addComponent<GameUICtrl>();
        engine::Transform& root = *hud->transform();
        hud->LevelText = widget<engine::Text>("LevelText", root);
        if (options.coinText) {
            hud->coinText = widget<engine::Text>("CoinText", root);
        }
        hud->roundText = widget<engine::Text>("RoundText", root);
        hud->missionTitle = widget<engine::Text>("MissionTitle", root);
        hud->missionDescribe = widget<engine::Text>("MissionDescribe", root);
        hud->levelProgressGo = group("LevelProgress", root);
        // The action points label and the end-round button are children of this group, so
        // switching the group off hides both.
        hud->userInfoUIRoot = group("UserInfo", root);
        hud->APText = widget<engine::Text>("APText", *hud->userInfoUIRoot->transform());
        hud->endRoundBtn = widget<engine::Button>("EndRoundBtn", *hud->userInfoUIRoot->transform());
        engine::GameObject* bubble = group("CardDescribe", root);
        // The cast is unchecked and relies on group() giving its object a RectTransform.
        hud->cardDescribeTran = static_cast<engine::RectTransform*>(bubble->transform());
        hud->cardDescribeText = widget<engine::Text>("CardDescribeText", *bubble->transform());
        bubble->setActive(false);
        hud->gridTipIcon = group("GridTip", root);
        hud->gridTipIcon->setActive(false);
    }

    void buildSettings(engine::Transform& canvas) {
        settings = group("Settings", canvas)->addComponent<SettingUI>();
        engine::Transform& root = *settings->transform();
        // Sits beside the panel and not inside it, so the button stays visible while the panel is
        // closed.
        settings->openBtn = widget<engine::Button>("OpenBtn", root);
        settings->bg = group("SettingsPanel", root);
        engine::Transform& panel = *settings->bg->transform();
        settings->closeBtn = widget<engine::Button>("CloseBtn", panel);
        settings->upLevelBtn = widget<engine::Button>("UpLevelBtn", panel);
        settings->nextLevelBtn = widget<engine::Button>("NextLevelBtn", panel);
        settings->bgMusic = widget<engine::Toggle>("MusicToggle", panel);
        settings->bg->setActive(false);
    }

    void buildResultScreen(engine::Transform& canvas) {
        result = group("GameOver", canvas)->addComponent<GameoverUICtrl>();
        fillResultScreen(*result);
    }

    void buildTip(engine::Transform& canvas) {
        tip = group("Tip", canvas)->addComponent<TipUICtrl>();
        tip->tipText = widget<engine::Text>("TipText", *tip->transform());
        tip->tipText->gameObject()->setActive(false);
    }

    // Needs timeLine to be set already, because the new object becomes its child. The asset has a
    // length but no tracks, so playing it does nothing except take up the given time.
    engine::PlayableDirector* clip(const std::string& name, double seconds) {
        auto* object = engine::GameObject::create(name);
        object->transform()->setParent(timeLine->transform());
        auto* director = object->addComponent<engine::PlayableDirector>();
        auto asset = std::make_shared<engine::TimelineAsset>(name);
        asset->setDuration(seconds);
        director->setPlayableAsset(asset);
        return director;
    }

    void buildTimeLine() {
        // Has to come before the clip() calls, which attach their objects to this controller.
        timeLine = engine::GameObject::create("TimeLineCtrl")->addComponent<TimeLineCtrl>();
        timeLine->playable_StartGame = clip("StartGame", OpeningSeconds);
        for (std::size_t i = 0; i < SlowSeconds.size(); ++i) {
            timeLine->playableSlowClips.push_back(clip("Slow" + std::to_string(i), SlowSeconds[i]));
        }
        timeLine->playable_EndGame_WIN = clip("EndGame_WIN", EndingSeconds);
        timeLine->playable_EndGame_LOSE = clip("EndGame_LOSE", EndingSeconds);
        timeLine->playableJumpKick = clip("JumpKick", 0.8);
        // Replaces the empty asset that clip() has just assigned. Both tracks use the same 0.8
        // second pose, so their names are what tells them apart.
        auto flight = std::make_shared<engine::TimelineAsset>("JumpKick");
        auto pose = std::make_shared<engine::AnimationClip>("Flight", 0.8f);
        flight->addAnimationTrack("Player").addClip(0.0, pose);
        flight->addAnimationTrack("Other").addClip(0.0, pose);
        timeLine->playableJumpKick->setPlayableAsset(flight);
    }
};

} // namespace testing_support
