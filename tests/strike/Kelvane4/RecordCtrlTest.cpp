/*
 * Checks the replay that follows a won fight: which enemies it lists, how long it takes to reach
 * the win screen, what it resets and how it governs the time scale. Most tests use startWon to
 * prepare a finished fight with a chosen number of listed enemies, then call Play or attack on the
 * record and step frames. secondsToTheWinScreen turns the wait into a scaled duration, and the
 * trigger counts show which moves were made. One test instead fells the enemies through
 * removeEnemy and lets the replay begin by itself.
 */
#include "strike/StrikeFixture.h"

#include "core/GameData.h"

namespace {

using engine::Vector3;
using Kelvane4::Player;

class Replay : public testing_support::Kelvane4Fight {
protected:
    // The first `listed` of three enemies listed in order, and all down already: the fight is
    // over and nothing runs.
    void startWon(std::size_t listed) {
        testing_support::FightLayout layout;
        layout.enemies.clear();
        for (std::size_t i = 0; i < 3; ++i) {
            // The x positions come out as -2, 0 and 2, all 4 units ahead of the striker.
            layout.enemies.push_back({2.0f * static_cast<float>(i) - 2.0f, 0.0f, 4.0f});
        }
        startFight(layout);
        striker->StopRun();
        striker->StopSearchTarget();
        // Starting the fight can already have listed the nearest enemy, so the list is emptied
        // before exactly `listed` enemies go in.
        record->enemyList.clear();
        for (std::size_t i = 0; i < listed; ++i) {
            record->addEnemy(&enemyAtStart(i));
        }
        game->curEnemys.clear();
    }
    // Scaled seconds from now until the win screen shows, at most `limit`.
    double secondsToTheWinScreen(double limit) {
        const double from = engine::Clock::active().time();
        // If the screen never shows, the result is about `limit`, which is far enough from the
        // expected time to fail the caller's check.
        while (result->gameoverRes == gameOverResult::none && engine::Clock::active().time() - from < limit) {
            step();
        }
        return engine::Clock::active().time() - from;
    }
};

} // namespace

TEST_F(Replay, ATargetChosenTwiceIsListedOnce) {
    startFight({.enemies = {{0, 0, 3}, {0, 0, 5}}});
    game->getTargetEnemy();
    game->getTargetEnemy();
    record->addEnemy(&enemyAtStart(1));
    // Adding the first enemy again must neither append it nor move it to the end.
    record->addEnemy(&enemyAtStart(0));
    ASSERT_EQ(record->enemyList.size(), 2u);
    EXPECT_EQ(record->enemyList[0].get(), &enemyAtStart(0));
    EXPECT_EQ(record->enemyList[1].get(), &enemyAtStart(1));
}

TEST_F(Replay, TheLungeSequenceShowsTheWinOneSecondPerEnemyAndHalfASecondAfterItBegins) {
    for (std::size_t n : {0u, 1u, 3u}) {
        startWon(n);
        record->Play();
        // Expected times are 0.5, 1.5 and 3.5 s for 0, 1 and 3 enemies.
        const double expected = static_cast<double>(n) * 1.0 + 0.5;
        EXPECT_NEAR(secondsToTheWinScreen(10.0), expected, 0.02) << n;
        EXPECT_EQ(triggered("Striker", "dash"), static_cast<int>(n)) << n;
    }
}

TEST_F(Replay, TheDashingKicksShowTheWinHalfASecondPerEnemyPlusHalfASecondLater) {
    for (std::size_t n : {1u, 3u}) {
        startWon(n);
        // attack is called without Play here, so the test sets the recording flag itself.
        record->recording = true;
        record->attack();
        EXPECT_NEAR(secondsToTheWinScreen(10.0), static_cast<double>(n) * 0.5 + 0.5, 0.02) << n;
        EXPECT_EQ(triggered("Striker", "dashAndFrontKick"), static_cast<int>(n)) << n;
    }
}

TEST_F(Replay, ItResetsTheFightersItReplaysParksTheCameraAndShowsTheBanner) {
    startFight({.enemies = {{0, 0, 3}, {4, 0, 0}}});
    Player& listed = enemyAtStart(0);
    Player& unlisted = enemyAtStart(1);
    listed.died(0.0f, 30.0f);
    unlisted.died(0.0f, 30.0f);
    // Both fighters are moved off their places so that a reset can be seen.
    listed.transform()->setPosition({0, 0, 7});
    striker->transform()->setPosition({1, 0, 1});
    runFor(0.1);
    record->Play();
    EXPECT_TRUE(record->recording);
    EXPECT_EQ(camera->transform()->position(), viewpoint->position());
    EXPECT_FALSE(camera->target);
    EXPECT_FALSE(listed.ragdollUtility->isRagdollOn());
    EXPECT_TRUE(unlisted.ragdollUtility->isRagdollOn());
    EXPECT_EQ(striker->transform()->position(), Vector3::zero());
    EXPECT_TRUE(hud->recordUI->activeSelf());
    EXPECT_FALSE(hud->goldIcon->activeSelf());
    EXPECT_FALSE(hud->arrowRoot->activeSelf());
    EXPECT_FLOAT_EQ(timeScale(), 1.0f); // the lunge asked for half speed
    runFor(2.0);
    EXPECT_EQ(camera->transform()->position(), viewpoint->position());
}

TEST_F(Replay, TheLastBlowSlowsToOneTwentiethForAFifthOfASecond) {
    startWon(1);
    record->Play();
    runFor(0.33);
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
    // This brings the total to 0.36 s, just inside the slow spell. runFor counts scaled time, in
    // which a fifth of a second at 0.05 is just 0.01 s.
    runFor(0.03);
    EXPECT_FLOAT_EQ(timeScale(), 0.05f);
    // The hit-stop's requests at 0.45 and 0.53 s still give normal speed when they come.
    runFor(0.1);
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
    runFor(1.5);
    EXPECT_FLOAT_EQ(timeScale(), 0.5f);
    // A request for 0.05 made through the game now gives 1.0.
    game->setTimeScale(0.05f);
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
}

TEST_F(Replay, AChosenEnemyNeverStruckIsStillAttackedAndTheWinPaysForAllAtTheStart) {
    startFight({.enemies = {{0, 0, 3}, {0, 0, 6}, {5, 0, 0}}});
    // Chosen at the start, the nearest is listed; the other two fall without ever being chosen.
    ASSERT_EQ(record->enemyList.size(), 1u);
    for (int i = 0; i < 3; ++i) {
        // enemy(0) reads the list of enemies still in play, so each pass fells the next one.
        game->removeEnemy(&enemy(0), 0.2f, 30.0f);
    }
    runFor(1.21);
    ASSERT_TRUE(record->recording);
    runFor(0.5); // the dash, then the kick's reaction
    EXPECT_EQ(triggered("Enemy1", "hitByFrontKick"), 1);
    runFor(2.0);
    ASSERT_EQ(result->gameoverRes, gameOverResult::win);
    EXPECT_EQ(result->enemyCountText->text(), "x3");
    EXPECT_EQ(result->awardCoinText->text(), "+30");
    // Three enemies at 10 coins each add 30 to the 500 at the start.
    EXPECT_EQ(GameData::Instance()->GetCoin(), 530);
}

TEST_F(Replay, SwitchedOffItNeitherPlaysNorHoldsTheSpeed) {
    startWon(2);
    record->isOpen = false;
    record->Play();
    EXPECT_FALSE(record->recording);
    EXPECT_FALSE(hud->recordUI->activeSelf());
    // With the replay on, two enemies would bring the win after 2 * 1.0 + 0.5 = 2.5 s, so 3 s is
    // long enough to show that nothing comes.
    runFor(3.0);
    EXPECT_EQ(result->gameoverRes, gameOverResult::none);
}
