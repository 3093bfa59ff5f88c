/*
 * Drives the Kelvane2 fight frame by frame through the shared fixture and checks the run loop: run
 * at the nearest enemy, sweep the HUD arrow near it, then strike on a tap or take its knife. A
 * test builds a fight with startRun or startFight, which also chooses the target, steps until the
 * striker is close enough, and then turns the arrow by hand so the outcome doesn't depend on where
 * the sweep stands. Results are read from animation triggers, the time scale, the result screen
 * and the replay record. Gesture events are shared between scenes, so one test also checks that
 * the handlers leave with theirs.
 */
#include "strike/StrikeFixture.h"

namespace {

using engine::Vector3;
using Kelvane4::ArrowType;
using Kelvane4::Player;
using Kelvane4::PlayerState;

// Variant 2 in the mode its loop needs: the HUD arrow, and the run mode.
class VariantTwo : public testing_support::Kelvane2Fight {
protected:
    void startRun(std::vector<Vector3> enemies = {{0, 0, 8}}) {
        startFight({.enemies = std::move(enemies), .arrowWay = 2, .arrowType = ArrowType::UI});
    }
    // Needs a current target, which the start of the fight sets.
    float distanceToTarget() const {
        return Vector3::distance(striker->transform()->position(), game->curTargetEnemy->transform()->position());
    }
    // Frames until the striker is closer than `distance` to its target.
    void runUntilCloserThan(float distance) {
        // The cap is generous because the arrow slows the fight to 0.05: a frame then covers about
        // a 1200th of the way left, so going from 3 units to 1 takes some 1300 frames. Reaching
        // the cap ends the loop quietly, and the checks after the call have to notice it.
        for (int frame = 0; frame < 60 * 600 && distanceToTarget() >= distance; ++frame) {
            step();
        }
    }
    // Press and release each get a frame of their own, so the input is seen as two separate
    // events.
    void tap() {
        runtime().input().touchBegan(0, {1000, 600});
        step();
        runtime().input().touchEnded(0, {1000, 600});
        step();
    }
};

} // namespace

TEST_F(VariantTwo, TheStrikerRunsAtTheNearestEnemyCoveringAShareOfTheRestEachFrame) {
    startRun({{0, 0, 9}, {6, 0, 0}});
    EXPECT_EQ(game->curTargetEnemy.get(), &enemyAtStart(1));
    EXPECT_TRUE(striker->run);
    // The direction is not normalised: its length is the whole distance to the target, 6 here.
    EXPECT_EQ(striker->runDir, Vector3(6, 0, 0));
    const float first = distanceToTarget();
    step();
    const float second = distanceToTarget();
    step();
    const float third = distanceToTarget();
    // At half speed a frame covers a hundred-twentieth of the way left.
    EXPECT_NEAR(second / first, 1.0f - 0.5f / 60.0f, 1e-4f);
    EXPECT_NEAR(third / second, 1.0f - 0.5f / 60.0f, 1e-4f);
}

TEST_F(VariantTwo, TheHudArrowStartsOverTheTargetOnceTheStrikerIsWithinThreeUnits) {
    startRun();
    // The two limits lie less than one frame's travel apart. From 8 units, 117 frames at half
    // speed leave about 3.005, still without an arrow, and the next leaves about 2.980, which
    // starts it. Another start distance could step over the gap in one frame.
    runUntilCloserThan(3.02f);
    EXPECT_FALSE(hud->arrowRotate);
    runUntilCloserThan(3.0f);
    EXPECT_TRUE(hud->arrowRotate);
    EXPECT_TRUE(hud->arrowRoot->activeSelf());
    EXPECT_FLOAT_EQ(timeScale(), 0.05f);
}

TEST_F(VariantTwo, AStrikerLeftUntouchedWithinItsTargetsReachStopsAndTakesItsKnife) {
    startRun();
    runUntilCloserThan(1.0f);
    EXPECT_FALSE(striker->run);
    EXPECT_FALSE(hud->arrowRotate);
    EXPECT_FALSE(hud->arrowRoot->activeSelf());
    EXPECT_EQ(triggered("Enemy1", "throwingKnife"), 1);
    runFor(0.25);
    EXPECT_EQ(triggered("Striker", "hitByFrontKick"), 1);
    runFor(1.2);
    EXPECT_EQ(result->gameoverRes, gameOverResult::lose);
}

TEST_F(VariantTwo, ATapStrikesOnlyWhenTheTurnedStrikerHasItsTargetInTheAimCone) {
    struct Case {
        float arrowAngle;
        bool strikes;
    };
    for (const Case c : {Case{12.0f, true}, Case{-12.0f, true}, Case{20.0f, false}}) {
        startRun();
        runUntilCloserThan(2.5f);
        hud->arrowDir->transform()->setLocalEulerAngles({0, 180, c.arrowAngle});
        tap();
        EXPECT_EQ(triggered("Striker", "dashAndFrontKick"), c.strikes ? 1 : 0) << c.arrowAngle;
        EXPECT_EQ(triggered("Striker", "dash"), c.strikes ? 0 : 1) << c.arrowAngle;
    }
}

TEST_F(VariantTwo, AStrikeDashesAndKicksAtOnceAndTheRunGoesOnToTheNextEnemy) {
    startRun({{0, 0, 8}, {4, 0, 8}});
    runUntilCloserThan(2.5f);
    hud->arrowDir->transform()->setLocalEulerAngles({0, 180, 0});
    // Calling the handler directly lets no frame pass, so the arrow is read exactly as it was just
    // set.
    game->touchStart({});
    EXPECT_EQ(triggered("Striker", "dashAndFrontKick"), 1);
    EXPECT_FALSE(hud->arrowRoot->activeSelf());
    runFor(0.21);
    EXPECT_NEAR(distanceToTarget(), 1.0f, 1e-3f);
    runFor(0.9);
    EXPECT_EQ(game->curTargetEnemy.get(), &enemyAtStart(1));
    EXPECT_TRUE(striker->run);
    EXPECT_EQ(striker->curPlayerState, PlayerState::Idle); // this variant has no state
}

TEST_F(VariantTwo, AttacksLeaveTheSpeedAloneAndStopTimeAfterTheirOwnDelays) {
    startRun({{0, 0, 0.9f}});
    // A striker still running inside one unit would draw the enemy's knife and disturb the timing.
    striker->StopRun();
    Player& enemy = enemyAtStart(0);
    for (const auto& [attack, delay] : {std::pair{"frontKick", 0.1f}, std::pair{"dashAndFrontKick", 0.45f}}) {
        enemy.hp = 1;
        game->setTimeScale(0.5f);
        const double start = engine::Clock::active().time();
        striker->Anim(attack, &enemy, enemy.transform()->position());
        EXPECT_FLOAT_EQ(timeScale(), 0.5f);
        // The one-second limit keeps a stop that never comes from hanging the test; the delay
        // check below then fails instead.
        while (timeScale() == 0.5f && engine::Clock::active().time() - start < 1.0) {
            step();
        }
        EXPECT_NEAR(engine::Clock::active().time() - start, delay, 0.01) << attack;
        runFor(0.2);
    }
    striker->Anim("grabHead_left", &enemy, enemy.transform()->position());
    EXPECT_EQ(triggered("Striker", "grabHead_left"), 0);
}

TEST_F(VariantTwo, AnEnemyNumberedTwoIsStruckLikeAnyOther) {
    startFight({.enemies = {{0, 0, 8}}, .ids = {2}, .arrowWay = 2});
    runUntilCloserThan(2.5f);
    hud->arrowDir->transform()->setLocalEulerAngles({0, 180, 0});
    game->touchStart({});
    runFor(1.0);
    // Number 2 matters in the Kelvane4 fight, where a dash at that enemy ends in a head grab; here
    // it must change nothing.
    EXPECT_EQ(triggered("Striker", "dashAndFrontKick"), 1);
    EXPECT_EQ(triggered("Striker", "grabHead_left"), 0);
    EXPECT_EQ(triggered("Enemy1", "hitByFrontKick"), 1);
}

TEST_F(VariantTwo, OnlyTheTapIsListenedToSoATouchLeavesTheSpeedAlone) {
    startRun();
    EXPECT_EQ(engine::Gestures::touchStart().handlerCount(), 1u);
    EXPECT_EQ(engine::Gestures::touchUp().handlerCount() + engine::Gestures::swipe().handlerCount(), 0u);
    game->setTimeScale(0.05f);
    tap();
    EXPECT_FLOAT_EQ(timeScale(), 0.05f);
    loadScene("Elsewhere", [] {});
    EXPECT_EQ(engine::Gestures::touchStart().handlerCount(), 0u);
}

TEST_F(VariantTwo, TheWinComesOneSecondAfterTheLastRemovalWhateverItsDeathDelay) {
    for (bool replay : {true, false}) {
        startFight({.enemies = {{0, 0, 8}}, .arrowWay = 2, .replay = replay});
        // If the 0.8 death delay were added to the wait, nothing would have happened yet at 1.02
        // seconds. The checks at 0.98 and 1.02 pin the wait to one second.
        game->removeEnemy(&enemyAtStart(0), 0.8f, 30.0f);
        runFor(0.98);
        EXPECT_FALSE(record->recording);
        EXPECT_EQ(result->gameoverRes, gameOverResult::none);
        runFor(0.04);
        EXPECT_EQ(record->recording, replay);
        EXPECT_EQ(result->gameoverRes, replay ? gameOverResult::none : gameOverResult::win);
    }
}

TEST_F(VariantTwo, TheReplayReenactsEachBlowWithTheDashingKick) {
    startRun({{0, 0, 3}, {3, 0, 3}});
    // The start has already noted the nearer enemy, so this makes a list of two blows.
    record->addEnemy(&enemyAtStart(1));
    game->curEnemys.clear();
    record->Play();
    EXPECT_EQ(triggered("Striker", "dashAndFrontKick"), 1);
    runFor(0.51);
    EXPECT_EQ(triggered("Striker", "dashAndFrontKick"), 2);
    runFor(0.97); // the list runs out half a second later, and the win shows half a second after
    EXPECT_EQ(result->gameoverRes, gameOverResult::none);
    runFor(0.04);
    EXPECT_EQ(result->gameoverRes, gameOverResult::win);
    EXPECT_TRUE(striker->ragdollUtility->carryOverVelocity()); // this variant's reset leaves it
}

TEST_F(VariantTwo, TheCameraWaitsToBeSwitchedOnThenAlwaysEasesAlongTheStrikersAxes) {
    startRun();
    EXPECT_FALSE(engine::GameObject::create("Rig")->addComponent<Kelvane2::CameraCtrl>()->isFollw);
    camera->faseMove = true; // not this variant's: it has no such switch
    camera->dirFixed = true;
    const Vector3 before = camera->transform()->position();
    striker->StopRun();
    striker->transform()->setRotation(engine::Quaternion::euler(0, 90, 0));
    step();
    const Vector3 moved = camera->transform()->position() - before;
    // The quarter turn moves the camera's goal about 2.8 units, of which one eased frame covers
    // roughly 0.02. Exact placement would jump the whole way and break the upper bound.
    EXPECT_GT(moved.magnitude(), 0.0f);
    EXPECT_LT(moved.magnitude(), 0.1f);
    runFor(30.0);
    EXPECT_NEAR((camera->transform()->position() - (striker->transform()->position() + Vector3{-2, 2, 0})).magnitude(),
                0.0f, 1e-2f);
}
