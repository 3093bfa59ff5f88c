/*
 * Checks a single Kelvane4 fighter: its lunge, the blows and their reactions, the arrow, the run
 * and search, the reset and its hit points. Most tests call startStill, which lets the start
 * sequence finish far from the enemies and then lays out the real positions, so nothing happens
 * until the test asks for it. A blow unfolds in timed steps: attack trigger, impact that slows
 * time, the victim's reaction, then its fall if no hit points are left. The tests check these just
 * before and just after they are due.
 */
#include "strike/StrikeFixture.h"

namespace {

using engine::Vector3;
using Kelvane4::Player;
using Kelvane4::PlayerState;

class Striker : public testing_support::Kelvane4Fight {
protected:
    // The fight after its run has started, the striker still and facing +z from the origin, and
    // the enemies moved to their places only then, out of the search's reach until it stopped.
    void startStill(testing_support::FightLayout layout) {
        std::vector<Vector3> places = layout.enemies;
        for (Vector3& far : layout.enemies) {
            // The real places are saved first. Fifty units further off, no enemy comes within
            // reach during the 0.35 seconds in which the automatic search is on.
            far += Vector3{0, 0, 50};
        }
        startFight(layout);
        runFor(0.35);
        striker->StopRun();
        striker->StopSearchTarget();
        striker->transform()->setPosition(Vector3::zero());
        striker->transform()->setRotation(engine::Quaternion::identity());
        for (std::size_t i = 0; i < places.size(); ++i) {
            // Moving the enemies does not choose a new target: the current one is still that
            // picked from the distant places.
            enemyAtStart(i).transform()->setPosition(places[i]);
        }
    }
    float distanceToEnemy() const {
        return Vector3::distance(striker->transform()->position(), game->enemys[0]->transform()->position());
    }
};

} // namespace

TEST_F(Striker, TheLungeKicksATargetWithinOneUnitAtOnceAndDashesAtOneFartherAway) {
    struct Case {
        float distance;
        bool dashes;
    };
    // Exactly one unit still counts as near for a lunge, so it kicks at once. The automatic search
    // is stricter and does not find an enemy at that same distance.
    for (const Case& c : {Case{0.99f, false}, Case{1.0f, false}, Case{1.01f, true}, Case{4.0f, true}}) {
        startStill({.enemies = {{0, 0, 10}}});
        Player& target = enemyAtStart(0);
        target.transform()->setPosition({0, 0, c.distance});
        striker->playerAction(&target, Vector3::forward());
        EXPECT_EQ(triggered("Striker", "dash"), c.dashes ? 1 : 0) << c.distance;
        EXPECT_EQ(triggered("Striker", "frontKick"), c.dashes ? 0 : 1) << c.distance;
        runFor(0.22);
        EXPECT_EQ(triggered("Striker", "frontKick"), 1) << c.distance;
        if (c.dashes) {
            // The dash stops one unit short of the target, where the kick then lands.
            EXPECT_NEAR(distanceToEnemy(), 1.0f, 1e-3f) << c.distance;
        }
    }
}

TEST_F(Striker, AfterItsFinishingWaitTheStrikerTurnsToTheNextTargetAndResumesItsMode) {
    for (int arrowWay : {1, 2}) {
        startStill({.enemies = {{0, 0, 0.5f}, {4, 0, 0}}, .arrowWay = arrowWay});
        striker->playerAction(&enemyAtStart(0), Vector3::forward());
        EXPECT_EQ(striker->curPlayerState, PlayerState::Attack);
        runFor(0.59);
        EXPECT_EQ(striker->curPlayerState, PlayerState::Attack);
        // A front kick holds the attack state for 0.6 seconds: still Attack at 0.59, Idle at 0.61.
        runFor(0.02);
        EXPECT_EQ(striker->curPlayerState, PlayerState::Idle);
        EXPECT_EQ(game->curTargetEnemy.get(), &enemyAtStart(1)); // the first has been removed
        EXPECT_NEAR(Vector3::angle(striker->transform()->forward(), Vector3::right()), 0.0f, 0.01f);
        // Half a second after turning, the mode decides what resumes: the arrow sweep in mode 1,
        // the run in mode 2.
        runFor(0.51);
        EXPECT_EQ(striker->arrowRotate, arrowWay == 1) << arrowWay;
        EXPECT_EQ(striker->run, arrowWay == 2) << arrowWay;
    }
}

TEST_F(Striker, EnemyNumberTwoReachedByADashIsGrabbedByTheHeadWithoutBloodOrKnockBack) {
    startStill({.enemies = {{0, 0, 3}}, .ids = {2}});
    Player& target = enemyAtStart(0);
    striker->playerAction(&target, Vector3::forward());
    runFor(0.21);
    EXPECT_EQ(triggered("Striker", "grabHead_left"), 1);
    EXPECT_EQ(triggered("Striker", "frontKick"), 0);
    runFor(0.05);
    EXPECT_EQ(triggered("Enemy1", "hitByGrabHead_left"), 1);
    const Vector3 where = target.transform()->position();
    runFor(1.0);
    EXPECT_EQ(target.transform()->position(), where);
    EXPECT_EQ(bloodSprays(), 0);
    EXPECT_TRUE(traced(R"("clip":"hit")"));
    EXPECT_EQ(striker->curPlayerState, PlayerState::Attack); // the grab's finishing wait is 1.5 s
    // The grab began after a dash of about 0.2 seconds, so its 1.5 seconds end near 1.7. The
    // checks fall at about 1.26 and 1.76.
    runFor(0.5);
    EXPECT_EQ(striker->curPlayerState, PlayerState::Idle);
}

TEST_F(Striker, EachBlowReachesItsVictimAfterItsOwnDelayAndFellsItAfterItsDeathDelay) {
    // The blood of a blow has sprayed by the time its reaction shows; the head grab draws none.
    struct Case {
        const char* attack;
        float reaction;
        const char* trigger;
        bool blood;
        float deathDelay;
    };
    const Case cases[] = {
        {"frontKick", 0.25f, "hitByFrontKick", true, 0.2f},
        {"dashAndFrontKick", 0.4f, "hitByFrontKick", true, 0.2f},
        {"throwingKnife", 0.2f, "hitByFrontKick", true, 0.1f},
        {"grabHead_left", 0.0f, "hitByGrabHead_left", false, 0.8f},
    };
    for (const Case& c : cases) {
        startStill({.enemies = {{0, 0, 2}}, .replay = false});
        Player& victim = enemyAtStart(0);
        striker->Anim(c.attack, &victim, victim.transform()->position());
        if (c.reaction > 0.0f) {
            // For the front kick this checks 0.23 and then 0.27 seconds around a reaction due at
            // 0.25. A blow with no delay has no earlier moment to check, so it just gets a frame
            // or so.
            runFor(c.reaction - 0.02f);
            EXPECT_EQ(triggered("Enemy1", c.trigger), 0) << c.attack;
            runFor(0.04);
        } else {
            runFor(0.02);
        }
        EXPECT_EQ(triggered("Enemy1", c.trigger), 1) << c.attack;
        EXPECT_EQ(bloodSprays(), c.blood ? 1 : 0) << c.attack;
        // Already 0.02 past the reaction, this runs to 0.02 before the fall is due, and the next
        // wait ends 0.02 after it.
        runFor(c.deathDelay - 0.04f);
        EXPECT_FALSE(victim.ragdollUtility->isRagdollOn()) << c.attack;
        runFor(0.04);
        EXPECT_TRUE(victim.ragdollUtility->isRagdollOn()) << c.attack;
    }
}

TEST_F(Striker, AFighterWithHitPointsLeftIsKnockedBackByEveryBlowButNeverFalls) {
    startStill({.enemies = {{0, 0, 2}}, .strikerHp = 5, .enemyHp = 5});
    Player& enemy = enemyAtStart(0);
    striker->Anim("frontKick", &enemy, enemy.transform()->position());
    runFor(1.0);
    EXPECT_EQ(triggered("Enemy1", "hitByFrontKick"), 1);
    // The knock-back pushes the victim 0.8 units away from the attacker, from 2 to 2.8. The same
    // push moves the striker from 0 to -0.8 below.
    EXPECT_NEAR(enemy.transform()->position().z, 2.8f, 1e-3f);
    enemy.Anim("throwingKnife", striker, striker->transform()->position());
    runFor(1.0);
    EXPECT_EQ(triggered("Striker", "hitByFrontKick"), 1);
    EXPECT_NEAR(striker->transform()->position().z, -0.8f, 1e-3f);
    EXPECT_FALSE(enemy.ragdollUtility->isRagdollOn());
    EXPECT_FALSE(striker->ragdollUtility->isRagdollOn());
    EXPECT_EQ(game->curEnemys.size(), 1u);
}

TEST_F(Striker, EveryBlowStopsTimeForAMomentAfterItsImpactDelay) {
    startStill({.enemies = {{0, 0, 0.8f}}, .enemyHp = 5});
    striker->Anim("frontKick", &enemyAtStart(0), enemyAtStart(0).transform()->position());
    EXPECT_FLOAT_EQ(timeScale(), 0.5f);
    runFor(0.24);
    EXPECT_FLOAT_EQ(timeScale(), 0.5f);
    // Steps frame by frame to catch the very frame in which time slows, because the frame count
    // below starts there.
    for (int frame = 0; frame < 10 && timeScale() == 0.5f; ++frame) {
        step();
    }
    EXPECT_FLOAT_EQ(timeScale(), 0.08f);
    step(58); // 0.08 s at the scale 0.08 is a second of frames
    EXPECT_FLOAT_EQ(timeScale(), 0.08f);
    // Frame 61 is past the end of the stop, and the earlier speed is back.
    step(3);
    EXPECT_FLOAT_EQ(timeScale(), 0.5f);
}

TEST_F(Striker, TheArrowSweepsOneDegreeAFrameAndTurnsBackWithinADegreeOfEitherEnd) {
    startStill({});
    striker->StartArrowAnim();
    EXPECT_FLOAT_EQ(timeScale(), 0.05f);
    EXPECT_TRUE(striker->arrowPoint->activeSelf());
    // Started at -60, it heads up; 120 steps later it is within a degree of +60 and heads down.
    std::vector<float> angles;
    for (int frame = 0; frame < 125; ++frame) {
        // The angle is read before the step, and the start has already made the first turn, so the
        // list begins at -59 and not at -60. angleConvert gives the signed angle, -59 instead of
        // 301.
        angles.push_back(Player::angleConvert(striker->entityGo->transform()->localEulerAngles().y));
        step();
    }
    EXPECT_NEAR(angles[0], -59.0f, 1e-3f);
    EXPECT_NEAR(angles[118], 59.0f, 1e-3f);
    EXPECT_NEAR(angles[119], 60.0f, 1e-3f);
    EXPECT_NEAR(angles[120], 59.0f, 1e-3f);
    EXPECT_EQ(striker->dir, Kelvane4::rotateDir::left);

    // A second start changes nothing, not even the angle.
    const float now = striker->entityGo->transform()->localEulerAngles().y;
    striker->StartArrowAnim();
    EXPECT_FLOAT_EQ(striker->entityGo->transform()->localEulerAngles().y, now);
    // Stopping with false restores the speed without turning the striker to where the arrow
    // pointed, so its yaw stays 0.
    striker->StopArrowAnim(false);
    EXPECT_FLOAT_EQ(timeScale(), 0.5f);
    EXPECT_FLOAT_EQ(striker->transform()->eulerAngles().y, 0.0f);
}

TEST_F(Striker, ARunStoppedInItsFirstThirdOfASecondStillSetsInAtTheSlowestSpeed) {
    startStill({});
    striker->StartRun();
    runFor(0.1);
    striker->StopRun();
    EXPECT_EQ(striker->curPlayerState, PlayerState::Idle);
    // At 0.32 seconds the pending start has gone through, because StopRun does not cancel it. The
    // state and the speed change although run stays false, so the state alone does not tell
    // whether the striker moves.
    runFor(0.22);
    EXPECT_EQ(striker->curPlayerState, PlayerState::Run);
    EXPECT_FLOAT_EQ(timeScale(), 0.05f);
    EXPECT_FALSE(striker->run);
}

TEST_F(Striker, AnAutomaticKickSetsTheRunAndSearchGoingAgainUntilNoEnemyIsLeft) {
    // The first enemy is within reach from the start, so the search finds it and switches itself
    // off before the first check.
    startFight({.enemies = {{0, 0, 0.5f}, {0, 0, 8}}});
    EXPECT_FALSE(striker->isSearch);
    runFor(0.51);
    EXPECT_TRUE(striker->isSearch);
    EXPECT_TRUE(striker->run);

    startFight({.enemies = {{0, 0, 0.5f}}});
    runFor(0.51);
    // The only enemy has been kicked, and with nobody left to look for, neither the search nor the
    // run may start again.
    EXPECT_FALSE(striker->isSearch);
    EXPECT_FALSE(striker->run);
}

TEST_F(Striker, TheResetPutsTheFighterBackUpAtItsStartPose) {
    startFight({.striker = {1, 0, 1}, .enemies = {{0, 0, 6}}});
    Player& enemy = enemyAtStart(0);
    // It falls without delay and its object is switched off 0.1 seconds later, so the reset has to
    // undo both.
    enemy.died(0.0f, 0.1f);
    runFor(0.3);
    ASSERT_FALSE(enemy.gameObject()->activeSelf());
    enemy.transform()->setPosition({9, 0, 9});
    enemy.recordInitState();
    EXPECT_TRUE(enemy.gameObject()->activeSelf());
    EXPECT_FALSE(enemy.ragdollUtility->isRagdollOn());
    EXPECT_FALSE(enemy.ragdollUtility->carryOverVelocity());
    EXPECT_EQ(enemy.transform()->position(), Vector3(0, 0, 6));
    EXPECT_TRUE(enemy.transform()->rotation() == enemy.birthRotate);

    runFor(0.2);
    striker->recordInitState();
    EXPECT_FALSE(striker->run);
    // The start pose lies away from the origin, so a reset that merely cleared the position would
    // not pass.
    EXPECT_EQ(striker->transform()->position(), Vector3(1, 0, 1));
    runFor(0.5); // the run start it had pending is stopped with its routines
    EXPECT_EQ(striker->curPlayerState, PlayerState::Idle);
}

TEST_F(Striker, TheDeveloperKeysSwitchEveryFightersRagdollOnAndOff) {
    startStill({.enemies = {{0, 0, 6}}});
    runtime().input().keyDown(engine::KeyCode::A);
    step();
    EXPECT_TRUE(striker->ragdollUtility->isRagdollOn());
    EXPECT_TRUE(enemyAtStart(0).ragdollUtility->isRagdollOn());
    runtime().input().keyUp(engine::KeyCode::A);
    runtime().input().keyDown(engine::KeyCode::R);
    step(2);
    EXPECT_FALSE(striker->ragdollUtility->isRagdollOn());
}

TEST_F(Striker, TheHitPointOperationsKeepWithinTheirBounds) {
    startStill({});
    striker->initInfo(3, 10, 1, 2, false);
    EXPECT_EQ(striker->maxhp, 10);
    // Taking 12 is more than the maximum of 10, so the result must stop at 0 instead of going
    // negative. Adding 15 to that stops at 10.
    striker->reduceHp(12);
    EXPECT_EQ(striker->hp, 0);
    striker->addHp(15);
    EXPECT_EQ(striker->hp, 10);
}
