/*
 * Drives the result screen and the tip line through their public calls and checks text,
 * visibility, coins and scene loads as time passes. The tests build the level first and then step
 * once, so the controllers have had their first frame before show() or a button is used. Showing a
 * result fills in its text and hides the HUD, but leaves the screen's alpha at zero.
 */
#include "tactics/presentation/PresentationFixture.h"

#include <algorithm>

namespace {

class ResultScreen : public testing_support::PresentationFixture {};
class Tip : public testing_support::PresentationFixture {};

} // namespace

TEST_F(ResultScreen, StartsInvisibleAndIgnoringTouches) {
    buildLevel();
    // Made visible on purpose before the first frame, so the zero below must come from the
    // controller and not from a default.
    result->cg->setAlpha(1.0f);
    step();
    EXPECT_FLOAT_EQ(result->cg->alpha(), 0.0f);
    EXPECT_FALSE(result->cg->interactable());
    EXPECT_FALSE(result->cg->blocksRaycasts());
    EXPECT_EQ(result->gameoverRes, gameOverResult::none);
}

TEST_F(ResultScreen, AWonLevelWithFourEnemyPositionsShowsAndAwardsFortyCoinsOnce) {
    level->curLevel = 2;
    level->setLevelConf(2);
    buildLevel();
    step();
    cameraControl->isRotate = true;
    const int coins = GameData::Instance()->GetCoin();
    result->show(true, 0.0f);
    runFor(1.0);
    EXPECT_EQ(result->gameoverRes, gameOverResult::win);
    EXPECT_EQ(result->sceneLevelText_WIN->text(), "LEVEL2");
    EXPECT_EQ(result->describeText_WIN->text(), "COMOLETED!");
    // The scene holds just two enemies, so the four come from the configuration of level 2. At ten
    // coins apiece they give the 40 below.
    EXPECT_EQ(result->enemyCountText->text(), "x4");
    EXPECT_EQ(result->awardCoinText->text(), "+40");
    EXPECT_EQ(GameData::Instance()->GetCoin(), coins + 40);
    EXPECT_FALSE(cameraControl->isRotate);
    EXPECT_TRUE(mainHudHidden());
    EXPECT_FALSE(shown(hud->userInfoUIRoot.get()));
    EXPECT_FLOAT_EQ(result->cg->alpha(), 0.0f) << "the ending cut-scene reveals the screen";
    runFor(5.0);
    EXPECT_EQ(GameData::Instance()->GetCoin(), coins + 40);
}

TEST_F(ResultScreen, ALossSaysMissionFailedAfterItsDelayAndAwardsNothing) {
    buildLevel();
    step();
    const int coins = GameData::Instance()->GetCoin();
    result->show(false, 1.0f);
    runFor(0.9);
    EXPECT_EQ(result->gameoverRes, gameOverResult::none);
    EXPECT_TRUE(mainHudShown());
    runFor(0.2);
    EXPECT_EQ(result->gameoverRes, gameOverResult::lose);
    EXPECT_EQ(result->sceneLevelText_LOSE->text(), "LEVEL1");
    EXPECT_EQ(result->describeText_LOSE->text(), "MISSION FAILD!");
    EXPECT_EQ(result->describeText_WIN->text(), "");
    EXPECT_EQ(GameData::Instance()->GetCoin(), coins);
    EXPECT_TRUE(mainHudHidden());
}

TEST_F(ResultScreen, HidingFadesItOutAndBringsTheHudBack) {
    buildLevel();
    step();
    result->show(false);
    // Set by hand because show() does not reveal the screen. Without this there would be nothing
    // for hide() to fade.
    result->cg->setAlpha(1.0f);
    result->cg->setInteractable(true);
    result->cg->setBlocksRaycasts(true);
    result->hide();
    EXPECT_FALSE(result->cg->interactable());
    EXPECT_FALSE(result->cg->blocksRaycasts());
    EXPECT_TRUE(mainHudShown());
    EXPECT_TRUE(shown(hud->userInfoUIRoot.get()));
    // Touches are blocked at once, but the fade takes time: still visible after 0.1 seconds, gone
    // by 0.25.
    runFor(0.1);
    EXPECT_GT(result->cg->alpha(), 0.0f);
    runFor(0.15);
    EXPECT_FLOAT_EQ(result->cg->alpha(), 0.0f);
}

TEST_F(ResultScreen, ItsButtonsLoadTheNextLevelOrTheSameOne) {
    buildLevel();
    step();
    result->restartBtn->onClick.raise();
    EXPECT_EQ(level->curLevel, 1);
    EXPECT_TRUE(traced(R"("event":"scene_load_started","name":"Level_1")"));
    result->nextBtn->onClick.raise();
    EXPECT_EQ(level->curLevel, 2);
    EXPECT_EQ(GameData::Instance()->GetSceneLevel(), 2);
    EXPECT_TRUE(traced(R"("event":"scene_load_started","name":"Level_2")"));
}

TEST_F(Tip, ASecondTipWithinThreeSecondsGetsItsOwnFullThreeSeconds) {
    buildLevel();
    step();
    tip->show("Not enough momentum！");
    EXPECT_TRUE(shown(tip->tipText.get()));
    // The first tip would end at 3.0 seconds. The second starts at 2.0 and ends at 5.0, so it is
    // still visible at 4.5 and gone at 5.1.
    runFor(2.0);
    tip->show("Again");
    runFor(2.5);
    EXPECT_TRUE(shown(tip->tipText.get())) << "the first tip's time is up, the second's is not";
    EXPECT_EQ(tip->tipText->text(), "Again");
    runFor(0.6);
    EXPECT_FALSE(shown(tip->tipText.get()));
}

TEST_F(Tip, HidingTakesItAwayAtOnce) {
    buildLevel();
    step();
    tip->show("Not enough momentum！");
    tip->hide();
    EXPECT_FALSE(shown(tip->tipText.get()));
}
