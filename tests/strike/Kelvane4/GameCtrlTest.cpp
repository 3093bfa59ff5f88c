/*
 * Plays whole Kelvane4 fights through the controller: choosing targets, reading touches, swipes
 * and the joystick, striking, counter-attacks, and the win, loss or replay that follows. Each
 * startFight builds a fresh fight, so several cases can run in one test. Input goes through the
 * runtime and needs a step to arrive, while direct calls to the controller act at once. The run
 * sets in about 0.3 seconds after the start and changes the speed itself, so tests about speed
 * first run 0.35 seconds. Timed events are checked just before and just after they are due.
 */
#include "strike/StrikeFixture.h"

#include "core/GameData.h"

#include "engine/scene/SceneCatalog.h"
#include "engine/scene/SceneSystem.h"

namespace {

using engine::Vector3;
using Kelvane4::ArrowType;
using Kelvane4::Player;
using Kelvane4::PlayerState;

class Fight : public testing_support::Kelvane4Fight {
protected:
    // The default point lies far from the joystick, which is centred at (100, 100), so such a
    // press counts as a plain touch.
    void press(engine::Vector2 at = {1000, 600}) {
        runtime().input().touchBegan(0, at);
        step();
    }
    void release(engine::Vector2 at = {1000, 600}) {
        runtime().input().touchEnded(0, at);
        step();
    }
    // The HUD arrow sweeps, from its start angle (-60).
    void sweepHudArrow() {
        hud->StartArrowAnim(nullptr);
        // A failed ASSERT in a helper leaves only the helper; the calling test goes on.
        ASSERT_TRUE(hud->arrowRotate);
    }
};

// GoogleTest runs suites whose names end in DeathTest before the others, so this alias keeps the
// forking checks apart from the ordinary fights.
class FightDeathTest : public Fight {};

} // namespace

TEST_F(Fight, EveryChoiceOfTheNearestTakesTheEarliestOfEquallyNearEnemies) {
    struct Case {
        std::vector<Vector3> enemies;
        std::size_t nearest;
    };
    // Two at 5 units, then one nearer last of all; a wide cone holds all three.
    const Case cases[] = {
        {{{3, 0, 4}, {-3, 0, 4}}, 0},
        {{{3, 0, 4}, {-3, 0, 4}, {0, 0, 4.9f}}, 2},
    };
    for (const Case& c : cases) {
        startFight({.enemies = c.enemies});
        // The enemies at (3, 0, 4) and (-3, 0, 4) stand about 37 degrees off straight ahead. The
        // widened cone leaves distance and list order to decide.
        striker->attackAngleOffset = 90;
        Player* expected = &enemy(c.nearest);
        EXPECT_EQ(game->getTargetEnemy(), expected);
        EXPECT_EQ(game->curTargetEnemy.get(), expected);
        EXPECT_EQ(game->arrowAimEnemy(Vector3::forward()), expected);
        game->enemyAction(nullptr);
        EXPECT_EQ(triggered(expected->gameObject()->name(), "throwingKnife"), 1);
    }
}

TEST_F(Fight, TheSearchKicksTheEarliestOfEquallyNearEnemiesWithinReachOnly) {
    // Reach is strictly less than the attack distance: the one exactly 1 unit away is not found.
    startFight({.enemies = {{0, 0, 1.0f}, {0.6f, 0, 0.6f}, {-0.6f, 0, 0.6f}}});
    EXPECT_EQ(striker->curPlayerState, PlayerState::Attack);
    EXPECT_FALSE(striker->isSearch);
    runFor(0.3);
    // Enemies 2 and 3 are both about 0.85 units away, so the earlier one in the list takes the
    // kick.
    EXPECT_EQ(triggered("Enemy2", "hitByFrontKick"), 1);
    EXPECT_EQ(triggered("Enemy1", "hitByFrontKick") + triggered("Enemy3", "hitByFrontKick"), 0);
}

TEST_F(Fight, AnEnemyExactlyOnTheConesEdgeIsInsideItAndOneDegreeMoreIsOutside) {
    startFight({.enemies = {{2, 0, 2}}});
    const Vector3 towards = enemy(0).transform()->position() - striker->transform()->position();
    // The angle has to be exactly 45 as a float, or the case with offset 45 would no longer test
    // the edge itself.
    ASSERT_EQ(Vector3::angle(towards, Vector3::forward()), 45.0f);
    game->curTargetEnemy = &enemy(0);
    for (int offset : {44, 45, 46}) {
        striker->attackAngleOffset = offset;
        const bool inside = offset >= 45;
        EXPECT_EQ(game->arrowAimEnemy(Vector3::forward()) != nullptr, inside) << offset;
        EXPECT_EQ(game->arrowAimEnemy1(Vector3::forward()) != nullptr, inside) << offset;
    }
}

TEST_F(Fight, OnlyTheChoicesOfTheArrowTypeNoteTheirTargetsForTheReplay) {
    startFight({.enemies = {{0, 0, 3}, {0, 0, 5}}, .arrowType = ArrowType::Player});
    game->getTargetEnemy();
    game->arrowAimEnemy1(Vector3::forward());
    EXPECT_TRUE(record->enemyList.empty());
    game->arrowAimEnemy(Vector3::forward());
    // The same enemy chosen twice must enter the list once, or the replay would show its blow
    // twice.
    game->arrowAimEnemy(Vector3::forward());
    ASSERT_EQ(record->enemyList.size(), 1u);
    EXPECT_EQ(record->enemyList[0].get(), &enemy(0));

    startFight({.enemies = {{0, 0, 3}, {0, 0, 5}}, .arrowType = ArrowType::UI});
    // The start sequence chose the nearest already.
    ASSERT_EQ(record->enemyList.size(), 1u);
    game->arrowAimEnemy(Vector3::forward());
    game->getTargetEnemy();
    EXPECT_EQ(record->enemyList.size(), 1u);
}

TEST_F(Fight, TheStartSlowsTheFightAndSendsTheStrikerRunningAtTheNearestEnemy) {
    startFight({.enemies = {{4, 0, 0}, {0, 0, 6}}});
    EXPECT_FLOAT_EQ(timeScale(), 0.5f);
    EXPECT_EQ(game->enemys.size(), 2u);
    EXPECT_EQ(game->curTargetEnemy.get(), &enemy(0));
    EXPECT_FALSE(striker->arrowPoint->activeSelf());
    EXPECT_FALSE(hud->arrowRoot->activeSelf());
    EXPECT_NEAR(Vector3::angle(striker->transform()->forward(), Vector3::right()), 0.0f, 0.01f);
    EXPECT_TRUE(striker->run);
    EXPECT_TRUE(striker->isSearch);
    EXPECT_TRUE(striker->animator->getBool("run"));
    runFor(0.29);
    EXPECT_NE(striker->curPlayerState, PlayerState::Run);
    // The run state and the slow speed set in 0.3 seconds after the start: the checks fall at 0.29
    // and 0.31.
    runFor(0.02);
    EXPECT_EQ(striker->curPlayerState, PlayerState::Run);
    EXPECT_FLOAT_EQ(timeScale(), 0.05f);
    const Vector3 before = striker->transform()->position();
    runFor(0.5);
    // The run covers one unit in a second of this time, and the target, 4 units off at the start,
    // is still out of reach.
    EXPECT_NEAR((striker->transform()->position() - before).x, 0.5f, 0.02f);
}

TEST_F(Fight, TouchingSpeedsTheFightUpAndLettingGoSlowsItDownUnlessTheStrikerIsBusy) {
    startFight();
    // Past the pending run start, which sets the speed to 0.05 and would otherwise overwrite what
    // the touches do.
    runFor(0.35);
    ASSERT_FLOAT_EQ(timeScale(), 0.05f);
    press();
    EXPECT_FLOAT_EQ(timeScale(), 0.5f);
    release();
    EXPECT_FLOAT_EQ(timeScale(), 0.05f);

    striker->curPlayerState = PlayerState::Attack;
    press();
    release();
    // During an attack a whole touch must leave no trace. If the press raised the speed and the
    // release were ignored, 0.5 would remain here.
    EXPECT_FLOAT_EQ(timeScale(), 0.05f);
}

TEST_F(Fight, ASwipeTurnsTheStrikerByHalfADegreePerPixelAtHalfSpeed) {
    startFight();
    runFor(0.35);
    const float yaw = striker->transform()->eulerAngles().y;
    press({600, 300});
    for (int x = 620; x <= 700; x += 20) {
        runtime().input().touchMoved(0, {static_cast<float>(x), 300});
        step();
        EXPECT_FLOAT_EQ(timeScale(), 0.5f);
    }
    // The finger travels from 600 to 700, and 100 pixels at half a degree each make 50 degrees. A
    // move lost on the way would leave the turn short.
    EXPECT_NEAR(striker->transform()->eulerAngles().y, yaw + 50.0f, 0.01f);
    release({700, 300});
    EXPECT_FLOAT_EQ(timeScale(), 0.05f);
}

TEST_F(Fight, TheJoystickPointsTheStrikerAlongItAndLeavesItsHeadingWhenCentred) {
    startFight();
    runFor(0.35);
    runtime().input().touchBegan(0, {100, 150}); // right of nothing: straight up the stick
    step();
    EXPECT_FLOAT_EQ(timeScale(), 0.5f);
    EXPECT_NEAR(Vector3::angle(striker->transform()->forward(), Vector3::forward()), 0.0f, 0.01f);
    runtime().input().touchMoved(0, {150, 100});
    step();
    EXPECT_NEAR(Vector3::angle(striker->transform()->forward(), Vector3::right()), 0.0f, 0.01f);
    // At the centre the stick gives no direction. The striker must keep facing right rather than
    // snap to some default heading.
    runtime().input().touchMoved(0, {100, 100});
    step();
    EXPECT_NEAR(Vector3::angle(striker->transform()->forward(), Vector3::right()), 0.0f, 0.01f);
    runtime().input().touchEnded(0, {100, 100});
    step();
    EXPECT_FLOAT_EQ(timeScale(), 0.05f);
}

TEST_F(Fight, TheControllerListensToNineEventsAndLeavesThemAllAsItsSceneGoes) {
    startFight();
    // Two here, one on each of the four other gestures and three on the joystick make the nine.
    EXPECT_EQ(engine::Gestures::touchStart().handlerCount(), 2u);
    for (auto* event : {&engine::Gestures::touchUp(), &engine::Gestures::swipeStart(), &engine::Gestures::swipe(),
                        &engine::Gestures::swipeEnd()}) {
        EXPECT_EQ(event->handlerCount(), 1u);
    }
    EXPECT_EQ(joystick->onMoveStart.handlerCount() + joystick->onMove.handlerCount() +
                  joystick->onMoveEnd.handlerCount(),
              3u);
    // The gesture events outlive the scene, so a handler left behind would be called for a
    // controller that is gone.
    loadScene("Elsewhere", [] {});
    step();
    for (auto* event : {&engine::Gestures::touchStart(), &engine::Gestures::touchUp(), &engine::Gestures::swipeStart(),
                        &engine::Gestures::swipe(), &engine::Gestures::swipeEnd()}) {
        EXPECT_EQ(event->handlerCount(), 0u);
    }
}

TEST_F(Fight, ATapStrikesOnlyWhileTheArrowOfTheArrowTypeSweeps) {
    struct Case {
        ArrowType type;
        bool hudSweeps;
        bool ownSweeps;
        bool strikes;
    };
    const Case cases[] = {
        {ArrowType::UI, true, false, true},      {ArrowType::UI, false, true, false},
        {ArrowType::Player, false, true, true},  {ArrowType::Player, true, false, false},
        {ArrowType::none, true, true, false},
    };
    for (const Case& c : cases) {
        startFight({.enemies = {{0, 0, 3}}, .arrowType = c.type});
        runFor(0.35);
        if (c.hudSweeps) {
            hud->StartArrowAnim(nullptr);
        }
        if (c.ownSweeps) {
            striker->StartArrowAnim();
        }
        // Straight ahead, whichever arrow is read.
        hud->arrowDir->transform()->setLocalEulerAngles({0, 180, 0});
        // Both arrows point ahead, so the one difference between the cases is which arrow sweeps
        // and which type is set. With type none even two sweeping arrows give no strike.
        striker->entityGo->transform()->setLocalRotation(engine::Quaternion::identity());
        press();
        EXPECT_EQ(triggered("Striker", "dash"), c.strikes ? 1 : 0) << static_cast<int>(c.type);
        // A tap that does not strike still speeds the fight up.
        EXPECT_FLOAT_EQ(timeScale(), 0.5f);
        // Ends the touch before the next case builds its fight, so no finger stays down across the
        // two.
        release();
    }
}

TEST_F(Fight, ATapOfTheStrikersOwnArrowHidesItAndHeadsWhereItPointed) {
    startFight({.enemies = {{3, 0, 3}, {0, 0, 6}}, .arrowType = ArrowType::Player});
    // The start turned the striker towards the nearest enemy, which also stands at 45 degrees.
    // Resetting the yaw to 0 proves that the final 45 comes from the arrow.
    striker->transform()->setRotation(engine::Quaternion::identity());
    striker->StartArrowAnim();
    striker->entityGo->transform()->setLocalEulerAngles({0, 45, 0});
    press();
    EXPECT_FALSE(striker->arrowRotate);
    EXPECT_FALSE(striker->arrowPoint->activeSelf());
    EXPECT_FALSE(striker->run);
    EXPECT_NEAR(striker->transform()->eulerAngles().y, 45.0f, 0.01f);
    EXPECT_EQ(triggered("Striker", "dash"), 1);
    EXPECT_EQ(record->enemyList.size(), 1u);
}

TEST_F(Fight, AMissDashesTwoUnitsIntoTheAirAndTheNearestEnemysKnifeEndsTheFight) {
    startFight({.enemies = {{5, 0, 0}, {0, 0, 8}}});
    runFor(0.35); // the run has started
    striker->transform()->setRotation(engine::Quaternion::identity());
    sweepHudArrow();
    hud->arrowDir->transform()->setLocalEulerAngles({0, 180, 0});
    // Enemy2 stands straight ahead, yet this is a miss: the current target is Enemy1, 5 units off
    // to the side. A hit on Enemy2 would have carried the striker to one unit from it, not just
    // two units forward.
    game->touchStart({});
    EXPECT_EQ(striker->curPlayerState, PlayerState::Attack);
    const float z = striker->transform()->position().z;
    runFor(0.25);
    EXPECT_NEAR(striker->transform()->position().z - z, 2.0f, 1e-3f);
    EXPECT_EQ(triggered("Enemy1", "throwingKnife"), 1);
    EXPECT_EQ(triggered("Enemy2", "throwingKnife"), 0);
    runFor(0.2);
    EXPECT_EQ(triggered("Striker", "hitByFrontKick"), 1);
    EXPECT_EQ(logged("你输了"), 1);
    // The loss is logged with the hit, but the result screen follows later, so the fall can be
    // seen first.
    EXPECT_EQ(result->gameoverRes, gameOverResult::none);
    runFor(1.0);
    EXPECT_EQ(result->gameoverRes, gameOverResult::lose);
    EXPECT_EQ(result->describeText_LOSE->text(), "MISSION FAILD!");
    EXPECT_TRUE(striker->ragdollUtility->isRagdollOn());
    // Death leaves the state at Attack; the striker does not go back to Idle.
    EXPECT_EQ(striker->curPlayerState, PlayerState::Attack);
}

TEST_F(Fight, TheLastRemovalStartsTheReplayOrTheWinAfterItsDeathDelay) {
    for (bool replay : {true, false}) {
        startFight({.enemies = {{0, 0, 3}, {0, 0, 5}}, .replay = replay});
        game->removeEnemy(&enemy(0), 0.2f, 30.0f);
        EXPECT_EQ(logged("你赢了"), 0);
        // enemy() counts the enemies still in the fight, so index 0 is now the one that began as
        // the second; enemyAtStart() keeps the original order.
        Player& last = enemy(0);
        game->removeEnemy(&last, 0.2f, 30.0f);
        EXPECT_EQ(logged("你赢了"), 1);
        // The 0.2 death delay comes first, then one second before the replay or half a second
        // before the win.
        const double wait = replay ? 1.2 : 0.7;
        runFor(wait - 0.02);
        EXPECT_FALSE(record->recording);
        EXPECT_EQ(result->gameoverRes, gameOverResult::none);
        runFor(0.04);
        EXPECT_EQ(record->recording, replay);
        EXPECT_EQ(result->gameoverRes, replay ? gameOverResult::none : gameOverResult::win);
    }
}

TEST_F(Fight, ARemovalDuringTheReplayOrOfAFighterAlreadyGoneOnlyLetsItDieAgain) {
    startFight({.enemies = {{0, 0, 3}, {0, 0, 5}}, .replay = false});
    Player& first = enemy(0);
    game->removeEnemy(&first, 0.0f, 30.0f);
    // A repeated removal must not count against the enemy still standing, so the list stays at
    // one.
    game->removeEnemy(&first, 0.0f, 30.0f);
    EXPECT_EQ(game->curEnemys.size(), 1u);
    game->removeEnemy(&enemy(0), 0.0f, 30.0f);
    game->removeEnemy(&first, 0.0f, 30.0f); // the fight is already won
    EXPECT_EQ(logged("你赢了"), 1);
    runFor(1.0);
    EXPECT_EQ(GameData::Instance()->GetCoin(), 520);

    startFight({.enemies = {{0, 0, 3}, {0, 0, 5}}});
    // Setting the flag by hand is enough to put the controller under the replay's rules, without
    // playing a record.
    record->recording = true;
    game->removeEnemy(&enemy(0), 0.0f, 30.0f);
    game->removeEnemy(&enemy(1), 0.0f, 30.0f);
    // The replay kills fighters again for show, so the list must stay whole and no second win may
    // be declared.
    EXPECT_EQ(game->curEnemys.size(), 2u);
    EXPECT_EQ(logged("你赢了"), 0);
    runFor(0.1);
    EXPECT_TRUE(enemyAtStart(0).ragdollUtility->isRagdollOn());
}

TEST_F(Fight, DuringTheReplayEverySpeedChangeOfTheRuleGivesNormalSpeed) {
    startFight();
    record->recording = true;
    for (float asked : {0.05f, 0.08f, 0.5f, 2.0f}) {
        game->setTimeScale(asked);
        EXPECT_FLOAT_EQ(timeScale(), 1.0f) << asked;
    }
}

TEST_F(Fight, NoCounterAttackComesOnceTheEnemiesAreGone) {
    startFight();
    game->curEnemys.clear();
    game->enemyAction(nullptr);
    // Naming the attacker does not get round the empty list: with nobody left, no knife is thrown.
    game->enemyAction(&enemyAtStart(0));
    EXPECT_EQ(triggered("Enemy1", "throwingKnife"), 0);
}

TEST_F(Fight, TheDeveloperKeysSweepTheArrowStrikeAndRestart) {
    startFight({.enemies = {{0, 0, 3}}});
    // The restart key loads the scene by name, so the catalog needs an entry called "Fight" for it
    // to find.
    runtime().catalog().add("Fight", [] {});
    runtime().input().keyDown(engine::KeyCode::Q);
    step();
    EXPECT_TRUE(hud->arrowRotate);
    EXPECT_FLOAT_EQ(timeScale(), 0.05f);
    hud->arrowDir->transform()->setLocalEulerAngles({0, 180, 0});
    runtime().input().keyDown(engine::KeyCode::Space);
    step();
    EXPECT_EQ(triggered("Striker", "dash"), 1);
    runtime().input().keyDown(engine::KeyCode::KeypadEnter);
    step(3);
    EXPECT_TRUE(traced(R"("event":"scene_load_started","name":"Fight")"));
}

TEST_F(FightDeathTest, AFightWithoutEnemiesOrStrikerNamesWhatIsMissingAndStops) {
    EXPECT_DEATH(startFight({.enemies = {}}),
                 "GameCtrl on \"GameCtrl\" cannot start without curEnemys \\(at least one enemy\\)\n");
    // The striker is taken away between building and the first step, because that step is where
    // the controller starts and checks what it needs. The death runs in a child process, so this
    // test carries on.
    EXPECT_DEATH(
        {
            buildFight();
            game->mPlayer = nullptr;
            step();
        },
        "cannot start without mPlayer");
}
