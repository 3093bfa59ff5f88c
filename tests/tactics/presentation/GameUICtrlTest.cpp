/*
 * Tests the HUD of a level: the turn banner, the labels, the card description bubble, the end-turn
 * button and the groups that show and hide together. The HUD follows the round and the coin count
 * by itself, so tests change those and then read the texts. Each level is stepped once after it is
 * built, before the HUD is used.
 */
#include "tactics/presentation/PresentationFixture.h"

namespace {

using testing_support::PresentationFixture;

class Hud : public PresentationFixture {};

// The same level on a tall 1080 x 2340 screen, for checks that depend on the screen size. The
// options must reach the base constructor, because the screen is set up there.
class HudOnAPhone : public PresentationFixture {
protected:
    static engine::RuntimeOptions phone() {
        engine::RuntimeOptions options;
        options.screenWidth = 1080;
        options.screenHeight = 2340;
        return options;
    }
    HudOnAPhone() : PresentationFixture(phone()) {}
};

} // namespace

TEST_F(Hud, TheTurnBannerNamesEachNewTurnAndNothingBeforeTheFirst) {
    buildLevel();
    step();
    // The banner reacts to a change of turn, so building the level alone leaves it empty.
    EXPECT_EQ(hud->roundText->text(), "");
    setRound(roundEnum::enemy);
    EXPECT_EQ(hud->roundText->text(), "Enemy turn");
    game->nextRound();
    EXPECT_EQ(hud->roundText->text(), "Your turn");
}

TEST_F(Hud, NoTurnBannerShowsOnceTheRoundIsOver) {
    for (bool win : {false, true}) {
        buildLevel();
        step();
        setRound(roundEnum::enemy);
        // Lets the enemy's banner run through its two seconds and clear. Otherwise its text would
        // still be there and hide whether the new turn wrote one.
        runFor(2.1);
        result->show(win, 0.0f);
        step();
        game->nextRound(); // the last enemy's turn ends after its blow all the same
        EXPECT_EQ(hud->roundText->text(), "") << win;
    }
}

TEST_F(Hud, TheTurnBannerFadesOutOverTwoSecondsAndClears) {
    buildLevel();
    step();
    setRound(roundEnum::player);
    EXPECT_FLOAT_EQ(hud->roundText->color().a, 1.0f);
    runFor(1.0);
    EXPECT_GT(hud->roundText->color().a, 0.0f);
    // After half of the two seconds the text must be visibly fainter while its wording is
    // unchanged.
    EXPECT_LT(hud->roundText->color().a, 0.9f);
    EXPECT_EQ(hud->roundText->text(), "Your turn");
    runFor(1.1);
    EXPECT_EQ(hud->roundText->text(), "");
    // The colour is opaque again once the text is cleared, so the next banner does not start
    // invisible.
    EXPECT_FLOAT_EQ(hud->roundText->color().a, 1.0f);
}

TEST_F(Hud, TheLabelsShowTheLevelItsMissionAndTheSavedCoins) {
    buildLevel();
    step();
    EXPECT_EQ(hud->LevelText->text(), "LEVEL1");
    EXPECT_EQ(hud->missionTitle->text(), "TUTORIAL");
    EXPECT_EQ(hud->missionDescribe->text(), "Defeat the attackers");
    EXPECT_EQ(hud->coinText->text(), std::to_string(GameData::Instance()->GetCoin()));
    GameData::Instance()->SetCoin(120);
    // No frame is stepped after SetCoin: the label is updated by the change itself.
    EXPECT_EQ(hud->coinText->text(), "120");
}

TEST_F(Hud, AHudWithoutACoinLabelStillStarts) {
    buildLevel({.coinText = false});
    step();
    // Changing the coins with no label to write to must do no harm, and the level label shows that
    // the rest of the HUD was set up.
    GameData::Instance()->AddCoin(10);
    EXPECT_EQ(hud->LevelText->text(), "LEVEL1");
}

TEST_F(HudOnAPhone, TheDescriptionBubbleNeverGoesLeftOfAFifthThousandthOfTheScreenArea) {
    buildLevel();
    step();
    struct Case {
        float x;
        float expected;
    };
    // 1080 * 2340 / 5000 = 505.44, and the limit is its whole part, 505. So 100 is moved to 505,
    // while 505.9 and 700 are already to the right of it and stay. The height is never changed.
    for (Case c : {Case{100.0f, 505.0f}, Case{505.9f, 505.9f}, Case{700.0f, 700.0f}}) {
        hud->showCardDescribe({c.x, 800.0f, 0.0f}, "Kick the enemy");
        EXPECT_FLOAT_EQ(hud->cardDescribeTran->position().x, c.expected) << c.x;
        EXPECT_FLOAT_EQ(hud->cardDescribeTran->position().y, 800.0f);
    }
    EXPECT_EQ(hud->cardDescribeText->text(), "Kick the enemy");
    EXPECT_TRUE(shown(hud->cardDescribeTran.get()));
    hud->hideCardDescribe();
    EXPECT_FALSE(shown(hud->cardDescribeTran.get()));
}

TEST_F(Hud, EndTurnPassesTheTurnOnlyInThePlayersTurn) {
    buildLevel();
    step();
    setRound(roundEnum::enemy);
    const int count = game->roundCount;
    // In the enemies' turn the click still makes its sound, but neither the turn nor the round
    // count may change.
    hud->endRoundBtn->onClick.raise();
    EXPECT_TRUE(soundPlayed("click", "1"));
    EXPECT_EQ(game->curRound.value(), roundEnum::enemy);
    EXPECT_EQ(game->roundCount, count);

    setRound(roundEnum::player);
    hud->endRoundBtn->onClick.raise();
    EXPECT_EQ(game->curRound.value(), roundEnum::enemy);
    EXPECT_EQ(game->roundCount, count + 1) << "the handler is registered once";
}

TEST_F(Hud, TouchingTheHudStopsTheOrbitCameraUntilTheTouchEnds) {
    buildLevel();
    step();
    // Set explicitly, so that the false below can only come from the touch.
    cameraControl->isRotate = true;
    hud->uiPointDown();
    EXPECT_FALSE(cameraControl->isRotate);
    EXPECT_TRUE(traced(R"("text":"uiPointDown")"));
    hud->uiPointUp();
    EXPECT_TRUE(cameraControl->isRotate);
    EXPECT_TRUE(traced(R"("text":"uiPointUp")"));
}

TEST_F(Hud, TheMainHudAndThePlayersControlsShowAndHideAsGroups) {
    buildLevel();
    step();
    hud->hideMainUI();
    EXPECT_TRUE(mainHudHidden());
    // The two groups are independent: hiding the main HUD leaves the player's controls visible,
    // and the reverse is checked below.
    EXPECT_TRUE(shown(hud->userInfoUIRoot.get()));
    hud->showMainUI();
    EXPECT_TRUE(mainHudShown());
    hud->hideUserInfoUI();
    // The button is not hidden by itself but disappears with the group of the player's controls.
    EXPECT_FALSE(shown(hud->endRoundBtn.get()));
    EXPECT_TRUE(mainHudShown());
}
