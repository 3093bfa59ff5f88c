/*
 * Checks what the player sees around a fight: the coin count and sweeping arrow of the HUD, the
 * result screen with its buttons, and the opening cut scene. Each test builds a fight, calls the
 * screen's controller directly or steps frames, and then reads widget state, coins or the trace.
 * The arrow tests share arrowRoll, which reads the swing as a signed angle.
 */
#include "strike/StrikeFixture.h"

#include "core/GameData.h"
#include "engine/scene/SceneCatalog.h"

namespace {

using engine::Vector3;

class StrikeScreens : public testing_support::Kelvane4Fight {
protected:
    // The conversion gives angles on either side of zero, such as -59, so they compare directly
    // with minAngle and maxAngle.
    float arrowRoll() const { return hud->angleConvert(hud->arrowDir->transform()->localEulerAngles().z); }
};

} // namespace

TEST_F(StrikeScreens, TheHudShowsTheSavedCoinsAndFollowsTheirChanges) {
    startFight();
    EXPECT_EQ(hud->coinText->text(), "500");
    GameData::Instance()->AddCoin(25);
    // No frame is stepped after AddCoin, so the text has to follow from the change itself.
    EXPECT_EQ(hud->coinText->text(), "525");
}

TEST_F(StrikeScreens, TheHudArrowFloatsTwoUnitsAboveTheCurrentTargetOnScreen) {
    startFight({.enemies = {{1, 0, 5}}});
    step();
    // The target stands at (1, 0, 5), so the point two units above it is (1, 2, 5).
    const Vector3 screen = engine::Camera::main()->worldToScreenPoint(Vector3{1, 2, 5});
    EXPECT_NEAR(hud->arrowRoot->transform()->position().x, screen.x, 0.5f);
    EXPECT_NEAR(hud->arrowRoot->transform()->position().y, screen.y, 0.5f);
}

TEST_F(StrikeScreens, ASecondStartOfTheSweepingHudArrowChangesNothing) {
    startFight();
    hud->StartArrowAnim(nullptr);
    EXPECT_TRUE(hud->arrowRoot->activeSelf());
    EXPECT_NEAR(arrowRoll(), -59.0f, 1e-3f); // the first step is taken as it starts
    EXPECT_FLOAT_EQ(timeScale(), 0.05f);
    // The sweep has to move on from its first step, or a restart would give the same roll and go
    // unnoticed.
    step(10);
    const float roll = arrowRoll();
    const Vector3 at = hud->arrowRoot->transform()->position();
    game->curTargetEnemy = nullptr; // nothing moves the arrow but the second start itself
    hud->StartArrowAnim(&enemyAtStart(0));
    EXPECT_FLOAT_EQ(arrowRoll(), roll);
    EXPECT_EQ(hud->arrowRoot->transform()->position(), at);
}

TEST_F(StrikeScreens, StoppingTheHudArrowTurnsTheStrikerByItsAngleAndSpeedsUp) {
    startFight();
    striker->transform()->setRotation(engine::Quaternion::euler(0, 10, 0));
    hud->StartArrowAnim(nullptr);
    hud->arrowDir->transform()->setLocalEulerAngles({0, 180, 30});
    record->recording = true;
    hud->StopArrowAnim(true);
    // The arrow's roll is added to the striker's heading: 10 + 30 = 40 degrees.
    EXPECT_NEAR(striker->transform()->eulerAngles().y, 40.0f, 1e-3f);
    // Recording is on, yet stopping the arrow gives half speed and starting it again below gives
    // one twentieth.
    EXPECT_FLOAT_EQ(timeScale(), 0.5f);
    hud->StartArrowAnim(nullptr);
    EXPECT_FLOAT_EQ(timeScale(), 0.05f);
    hud->StopArrowAnim(false);
    // Stopping with false leaves the striker's heading as it was.
    EXPECT_NEAR(striker->transform()->eulerAngles().y, 40.0f, 1e-3f);
}

TEST_F(StrikeScreens, TheHudArrowTurnsBackWithinADegreeOfTheStrikersLimits) {
    startFight();
    // The limits are set before the arrow starts, so the whole sweep runs between them.
    striker->maxAngle = 10;
    striker->minAngle = -10;
    hud->StartArrowAnim(nullptr);
    // Both seeds lie outside the limits, so the first reading replaces them.
    float highest = -90.0f;
    float lowest = 90.0f;
    for (int frame = 0; frame < 60; ++frame) {
        step();
        highest = std::max(highest, arrowRoll());
        lowest = std::min(lowest, arrowRoll());
    }
    // The two bounds on each extreme put the turning points in 9 to 10 and -10 to -9 degrees. The
    // 60 frames must be enough for the arrow to reach both ends.
    EXPECT_GE(highest, 9.0f - 1e-3f);
    EXPECT_LE(highest, 10.0f);
    EXPECT_LE(lowest, -9.0f + 1e-3f);
    EXPECT_GE(lowest, -10.0f);
}

TEST_F(StrikeScreens, TheResultScreenFadesInAfterItsDelayAndTakesTheHudAway) {
    // The win has to come first: coins carry over from one fight to the next, and the loss is
    // checked against the total the win left.
    for (bool win : {true, false}) {
        startFight({.enemies = {{0, 0, 3}, {0, 0, 5}, {5, 0, 0}}});
        result->show(win, 1.0f);
        runFor(0.98);
        EXPECT_EQ(result->gameoverRes, gameOverResult::none);
        EXPECT_FLOAT_EQ(result->cg->alpha(), 0.0f);
        // The total is now 1.02 s, just past the delay of 1 s. The screen takes input at once,
        // while its fade is checked 0.2 s later.
        runFor(0.04);
        EXPECT_EQ(result->gameoverRes, win ? gameOverResult::win : gameOverResult::lose);
        EXPECT_TRUE(result->cg->blocksRaycasts());
        EXPECT_TRUE(result->cg->interactable());
        runFor(0.2);
        EXPECT_FLOAT_EQ(result->cg->alpha(), 1.0f);
        EXPECT_EQ(result->winPanel->activeSelf(), win);
        EXPECT_EQ(result->losePanel->activeSelf(), !win);
        EXPECT_FALSE(hud->LevelText->gameObject()->activeSelf());
        EXPECT_FALSE(hud->levelProgressGo->activeSelf());
        EXPECT_FALSE(hud->userInfoUIRoot->activeSelf());
        if (win) {
            EXPECT_EQ(result->describeText_WIN->text(), "COMOLETED!");
            EXPECT_EQ(result->enemyCountText->text(), "x3");
            // The win pays for the three enemies laid out, though none was felled: 500 + 3 * 10 =
            // 530.
            EXPECT_EQ(GameData::Instance()->GetCoin(), 530);
        } else {
            EXPECT_EQ(result->describeText_LOSE->text(), "MISSION FAILD!");
            // A loss pays nothing, so the 530 from the first pass stays.
            EXPECT_EQ(GameData::Instance()->GetCoin(), 530);
        }
        EXPECT_EQ(result->sceneLevelText_WIN->text(), "");
    }
}

TEST_F(StrikeScreens, BothResultButtonsPlayTheSameSceneAgain) {
    for (bool restart : {true, false}) {
        startFight();
        // An empty builder under the scene's name lets the load asked for by the button start
        // without building another fight.
        runtime().catalog().add("Fight", [] {});
        (restart ? result->restartBtn : result->nextBtn)->onClick.raise();
        step(2);
        EXPECT_EQ(tracedSinceTheFight(R"("event":"scene_load_started","name":"Fight")"), 1) << restart;
    }
}

TEST_F(StrikeScreens, TheOpeningPlaysAsTheSceneStartsAndNoClipTouchesTheHudOrTheSound) {
    // buildFight is used instead of startFight so that the opening can be checked before the test
    // steps its first frame.
    buildFight({.cutScenes = true});
    EXPECT_EQ(timeLine->curClipName, "StartGame");
    EXPECT_EQ(timeLine->playable_StartGame->state(), engine::PlayState::Playing);
    step();
    // The opening lasts 1 s, so this runs just past its end.
    runFor(1.02);
    EXPECT_EQ(timeLine->curClipName, "none");
    timeLine->Play({"Slow"});
    EXPECT_EQ(timeLine->playableSlowClips[0]->state(), engine::PlayState::Playing);
    EXPECT_TRUE(hud->LevelText->gameObject()->activeSelf());
    EXPECT_TRUE(hud->userInfoUIRoot->activeSelf());
    EXPECT_FALSE(traced(R"("clip":"timefreeze")"));
}
