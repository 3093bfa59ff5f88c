/*
 * Checks the tactics screens and cut-scenes as they are built for a level: that their references
 * are set, that touches reach the right widgets, and that clips move the camera, the time scale
 * and a fighter and then hand them back. The fixture's constructor prepares the level and the
 * resources, and build then makes the scene and fills the pointers the tests use. From there a
 * test sets the turn or starts a clip, lets frames pass with step, runFor or playOut, and reads
 * the resulting state. A test that wants another level has to set it before build.
 */
#include "camera/PlayerCameraControl.h"
#include "camera/SphereTransform.h"
#include "core/LevelCtrl.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneSystem.h"
#include "engine/time/Clock.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "feedback/ScreenFeedback.h"
#include "presentation/SettingUI.h"
#include "scenes/tactics/presentation/LevelProgress.h"
#include "scenes/tactics/presentation/Presentation.h"
#include "support/RuntimeFixture.h"
#include "tactics/board/GameCtrl.h"
#include "tactics/fighters/Player.h"
#include "tactics/presentation/GameUICtrl.h"
#include "tactics/presentation/GameoverUICtrl.h"
#include "tactics/presentation/TimeLineCtrl.h"
#include "tactics/presentation/TipUICtrl.h"

#include <cmath>

namespace {

using engine::GameObject;
using engine::PlayableDirector;
using engine::Vector2;
using engine::Vector3;

// A level scene with the tactics screens and cut-scenes as authored, around a round controller
// that is published but never started (the test sets the turn) and the orbit camera.
class TacticsScreens : public testing_support::RuntimeFixture {
protected:
    // The scene names are registered with empty builders, so that loading one of them by name
    // finds an entry without building a real level. The cut-scenes are added to the resources
    // here, ahead of build, which makes the timeline.
    TacticsScreens() {
        for (const char* name : {"Loading", "Level_1", "Level_2"}) {
            runtime().catalog().add(name, [] {});
        }
        runtime().scenes().load("Loading");
        level = LevelCtrl::Instance();
        level->setLevelConf(1);
        scenes::addTacticsCutScenes(runtime().resources());
    }

    // Kept out of the constructor so that a test can change the level first, and can call it again
    // for a fresh scene. Each call replaces the pointers below; those from an earlier scene must
    // not be used afterwards.
    void build() {
        loadScene("Level", [this] {
            game = GameObject::create("GameCtrl")->addComponent<GameCtrl>();
            game->setEnabled(false);
            player = GameObject::create("Player")->addComponent<Player>();
            game->mPlayer = player;
            GameObject* cameraObject = GameObject::create("Main Camera");
            cameraObject->setTag("MainCamera");
            camera = cameraObject->addComponent<engine::Camera>();
            sphere = cameraObject->addComponent<SphereTransform>();
            board = cameraObject->addComponent<PlayerCameraControl>();
            // The view the cut-scenes have to return to. The opening test measures against this
            // distance: a sweep beyond 1.5 times 10 means the camera is more than 15 away.
            board->distance = 10.0f;
            board->angle = {50.0f, 45.0f, 0.0f};
            // Set by hand, so that code reaching the orbit camera through instance gets this one.
            PlayerCameraControl::instance = board;
            // The canvas comes before the HUD and the timeline because both are built on it.
            GameObject* canvas = GameObject::createWith<engine::RectTransform>("Canvas");
            canvas->addComponent<engine::Canvas>();
            scenes::buildTacticsHud(*canvas->transform());
            timeLine = scenes::buildTacticsTimeLine(*canvas, *cameraObject);
        });
        hud = GameUICtrl::instance.get();
        settings = SettingUI::instance.get();
        result = GameoverUICtrl::instance.get();
        tip = TipUICtrl::instance.get();
    }

    // Rounds up to whole frames. The small subtraction keeps a division that lands just above a
    // whole number from adding a frame: with a step of 1/60, half a second is 30 frames even if
    // the quotient comes out as 30.0000000001.
    void runFor(double seconds) { step(static_cast<int>(std::ceil(seconds / FrameStep - 1e-6))); }

    // Steps until the clip has stopped, at most `seconds` of scaled time.
    void playOut(const PlayableDirector* clip, double seconds = 10.0) {
        // The limit is a number of frames, so a clip that does not stop ends in the failed
        // assertion below instead of an endless loop.
        for (int i = 0; i < seconds / FrameStep && clip->state() == engine::PlayState::Playing; ++i) {
            step();
        }
        // A fatal assertion leaves only this helper; the test that called it carries on with its
        // next line.
        ASSERT_EQ(clip->state(), engine::PlayState::Stopped);
    }

    // Press and release fall in different frames, and the last step gives the click a frame to be
    // handled. The widget must sit on a RectTransform, since the cast is unchecked.
    void tap(const engine::Component* widget) {
        const Vector2 at = static_cast<engine::RectTransform*>(widget->transform())->screenRect().center();
        runtime().input().touchBegan(0, at);
        step();
        runtime().input().touchEnded(0, at);
        step();
    }

    // Looks at the whole chain of parents, so a widget inside a closed panel counts as not shown
    // even if it is active itself.
    static bool shown(const engine::Component* widget) { return widget->gameObject()->activeInHierarchy(); }
    static bool shown(const GameObject* object) { return object->activeInHierarchy(); }

    LevelCtrl* level = nullptr;
    // These stay null until build has run; only level is set by the constructor.
    GameCtrl* game = nullptr;
    Player* player = nullptr;
    engine::Camera* camera = nullptr;
    SphereTransform* sphere = nullptr;
    PlayerCameraControl* board = nullptr;
    TimeLineCtrl* timeLine = nullptr;
    GameUICtrl* hud = nullptr;
    SettingUI* settings = nullptr;
    GameoverUICtrl* result = nullptr;
    TipUICtrl* tip = nullptr;
};

} // namespace

TEST_F(TacticsScreens, EveryScreenIsWiredAndStartsTheWayALevelExpects) {
    build();
    // Fatal, because the list below reads through these pointers.
    ASSERT_TRUE(hud && settings && result && tip && timeLine);
    for (bool wired : {bool(hud->APText),
                       bool(hud->endRoundBtn),
                       bool(hud->LevelText),
                       bool(hud->coinText),
                       bool(hud->roundText),
                       bool(hud->userInfoUIRoot),
                       bool(hud->cardDescribeTran),
                       bool(hud->cardDescribeText),
                       bool(hud->gridTipIcon),
                       bool(hud->missionTitle),
                       bool(hud->missionDescribe),
                       bool(hud->levelProgressGo),
                       bool(settings->upLevelBtn),
                       bool(settings->nextLevelBtn),
                       bool(settings->bg),
                       bool(settings->openBtn),
                       bool(settings->closeBtn),
                       bool(settings->bgMusic),
                       bool(result->sceneLevelText_WIN),
                       bool(result->describeText_WIN),
                       bool(result->sceneLevelText_LOSE),
                       bool(result->describeText_LOSE),
                       bool(result->enemyCountText),
                       bool(result->awardCoinText),
                       bool(result->nextBtn),
                       bool(result->restartBtn),
                       bool(result->cg),
                       bool(result->winPanel),
                       bool(result->losePanel),
                       bool(tip->tipText),
                       bool(timeLine->playable_StartGame),
                       bool(timeLine->playable_EndGame_WIN),
                       bool(timeLine->playable_EndGame_LOSE),
                       bool(timeLine->playableJumpKick)}) {
        EXPECT_TRUE(wired);
    }
    EXPECT_EQ(timeLine->playableSlowClips.size(), 3u);
    // The texts and the hidden parts are checked after a first frame, not straight after building.
    step();
    EXPECT_EQ(hud->LevelText->text(), "LEVEL1");
    EXPECT_EQ(hud->missionTitle->text(), "TUTORIAL");
    EXPECT_FALSE(shown(hud->cardDescribeTran.get()));
    EXPECT_FALSE(shown(hud->gridTipIcon.get()));
    EXPECT_FALSE(shown(tip->tipText.get()));
    EXPECT_FALSE(shown(settings->bg.get()));
    // The result screen is hidden by being fully transparent rather than by being switched off,
    // which is why the next test checks touches under it.
    EXPECT_FLOAT_EQ(result->cg->alpha(), 0.0f);
    EXPECT_EQ(timeLine->curClipName, "StartGame");
}

TEST_F(TacticsScreens, TouchesReachTheHudButtonsThroughTheHiddenResultScreen) {
    build();
    step();
    // The round controller is disabled, so the turn has to be set by hand before the button can
    // end it.
    game->SetCurRound(roundEnum::player);
    tap(hud->endRoundBtn.get());
    EXPECT_EQ(game->curRound.value(), roundEnum::enemy);

    tap(settings->openBtn.get());
    EXPECT_TRUE(shown(settings->bg.get()));
    tap(settings->closeBtn.get());
    EXPECT_FALSE(shown(settings->bg.get()));
}

TEST_F(TacticsScreens, TouchingTheHudHoldsTheOrbitCameraUntilTheFingerLifts) {
    build();
    step();
    // Rotation is switched on by hand to give the touch something to hold. The level text is no
    // button, which shows that touching a plain part of the HUD is enough.
    board->isRotate = true;
    const Vector2 at =
        static_cast<engine::RectTransform*>(hud->LevelText->transform())->screenRect().center();
    runtime().input().touchBegan(0, at);
    step();
    EXPECT_FALSE(board->isRotate);
    runtime().input().touchEnded(0, at);
    step();
    EXPECT_TRUE(board->isRotate);
}

TEST_F(TacticsScreens, TheLevelProgressLightsTheLevelsReachedInTheStageOfFive) {
    // Level 7 is the second level of the second stage, 6 to 10, so pips 0 and 1 are lit and 2 to 4
    // are not.
    level->curLevel = 7;
    build();
    step();
    auto* progress = hud->levelProgressGo->getComponent<scenes::LevelProgress>();
    ASSERT_EQ(progress->pips.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        // Compares two yes-or-no answers, so a pip lit too many fails just as a pip lit too few
        // does.
        EXPECT_EQ(progress->pips[i]->color() == progress->lit, i < 2) << i;
    }
}

TEST_F(TacticsScreens, TheOpeningSweepsTheCameraInForAFewSecondsAndHandsItBack) {
    build();
    const PlayableDirector* opening = timeLine->playable_StartGame.get();
    EXPECT_NEAR(opening->duration(), 3.0, 1e-9);
    runFor(0.5);
    EXPECT_TRUE(sphere->externalControl);
    const float early = sphere->distance;
    EXPECT_GT(early, board->distance * 1.5f);
    // Two of the clip's three seconds have now passed, and the camera must already be nearer than
    // at half a second.
    runFor(1.5);
    EXPECT_LT(sphere->distance, early);
    playOut(opening);
    // The flag is what gives the camera back: while it is set the clip drives the sphere, and the
    // distance must match the board's once it is cleared.
    EXPECT_FALSE(sphere->externalControl);
    EXPECT_NEAR(sphere->distance, board->distance, 1e-3f);
}

TEST_F(TacticsScreens, EachEndingRevealsTheResultScreenWithItsOwnPanel) {
    for (bool win : {true, false}) {
        // A new scene for each ending, so the second one starts from a transparent result screen
        // again.
        build();
        timeLine->Play({win ? "EndGame_WIN" : "EndGame_LOSE"});
        // Early in the clip the right panel is already chosen, but the screen is still transparent
        // and lets touches through.
        runFor(0.2);
        EXPECT_FLOAT_EQ(result->cg->alpha(), 0.0f);
        EXPECT_FALSE(result->cg->blocksRaycasts());
        EXPECT_EQ(shown(result->winPanel.get()), win);
        EXPECT_EQ(shown(result->losePanel.get()), !win);
        playOut(win ? timeLine->playable_EndGame_WIN.get() : timeLine->playable_EndGame_LOSE.get());
        EXPECT_FLOAT_EQ(result->cg->alpha(), 1.0f);
        EXPECT_TRUE(result->cg->interactable());
        EXPECT_TRUE(result->cg->blocksRaycasts());
    }
}

TEST_F(TacticsScreens, AHitClipSlowsTimeClosesInAndGivesTheLevelsViewBack) {
    build();
    // The opening drives the same camera, so it has to finish before the hit clip is started.
    playOut(timeLine->playable_StartGame.get());
    // Set after the opening, so the clip must restore the value it found when it began.
    camera->setFieldOfView(68.0f); // the 6 x 6 board's own view
    game->SetCurRound(roundEnum::player);
    auto* scaler = timeLine->getComponent<TimeScaler>();
    timeLine->Play1("Hit", Card(1, CardEnum::Front_Kick, CardType::attack, "kick", 1, 5));
    // A front kick's hit is expected to run the second of the three slow clips, so that is the one
    // to wait for.
    const PlayableDirector* clip = timeLine->playableSlowClips[1].get();
    runFor(0.2);
    EXPECT_FLOAT_EQ(scaler->value, 0.3f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.3f);
    EXPECT_LT(camera->fieldOfView(), 50.0f);
    EXPECT_EQ(sphere->parent.get(), player->transform());
    EXPECT_TRUE(sphere->externalControl);
    playOut(clip);
    EXPECT_FLOAT_EQ(scaler->value, 1.0f);
    // The scaler's own value is back as soon as the clip stops; the engine's time scale is checked
    // a frame later.
    step();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 68.0f);
    EXPECT_FALSE(sphere->externalControl);
}

TEST_F(TacticsScreens, TheJumpKickCarriesTheAttackerOneCellAlongItsFacing) {
    build();
    GameObject* attacker = GameObject::create("Attacker");
    auto* animator = attacker->addComponent<engine::Animator>();
    auto fighterStates = std::make_shared<engine::AnimatorController>();
    fighterStates->addState({"idle"});
    animator->setController(fighterStates);
    // Starting away from the origin shows that the jump is added to the fighter's place: x goes
    // from 2 to 3, while y ends at 0 and z stays at -1.
    attacker->transform()->setPosition({2.0f, 0.0f, -1.0f});
    attacker->transform()->setEulerAngles({0.0f, 90.0f, 0.0f}); // facing +x, one column on
    timeLine->playJumpKickClip(animator);
    runFor(0.4);
    EXPECT_GT(attacker->transform()->position().y, 0.3f) << "in the air halfway";
    playOut(timeLine->playableJumpKick.get());
    const Vector3 landed = attacker->transform()->position();
    EXPECT_NEAR(landed.x, 3.0f, 1e-4f);
    EXPECT_NEAR(landed.y, 0.0f, 1e-4f);
    EXPECT_NEAR(landed.z, -1.0f, 1e-4f);
}
