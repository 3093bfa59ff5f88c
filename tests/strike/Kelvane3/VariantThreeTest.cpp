#include "strike/StrikeFixture.h"

namespace {

using engine::Vector3;
using Kelvane4::ArrowType;
using Kelvane4::Player;

// Variant 3 in the mode its loop needs: the striker's own arrow, which sweeps again after each
// strike. The striker starts at the origin and dashes one unit ahead, to (0, 0, 1).
class VariantThree : public testing_support::Kelvane3Fight {
protected:
    void startArrows(std::vector<Vector3> enemies = {{0, 0, 4}, {3, 0, 4}}, int enemyHp = 0) {
        startFight({.enemies = std::move(enemies), .enemyHp = enemyHp, .arrowWay = 1, .arrowType = ArrowType::Player});
    }
    // The arrow sweeping, turned to point straight ahead.
    void aimAhead() {
        runFor(0.8);
        ASSERT_TRUE(striker->arrowRotate);
        striker->entityGo->transform()->setLocalRotation(engine::Quaternion::identity());
    }
};

} // namespace

TEST_F(VariantThree, TheStrikerDashesToItsMarkThenItsArrowSweepsAMomentLater) {
    startArrows();
    EXPECT_EQ(triggered("Striker", "dash"), 1);
    EXPECT_FALSE(game->curTargetEnemy);
    EXPECT_FALSE(striker->arrowPoint->activeSelf());
    runFor(0.45);
    EXPECT_NEAR(striker->transform()->position().z, 1.0f, 1e-3f);
    runFor(0.28);
    EXPECT_FALSE(striker->arrowRotate);
    runFor(0.04);
    EXPECT_TRUE(striker->arrowRotate);
    EXPECT_TRUE(striker->arrowPoint->activeSelf());
    // This variant's arrow leaves the fight's speed as it was.
    EXPECT_FLOAT_EQ(timeScale(), 0.5f);
    EXPECT_FALSE(striker->run);
}

TEST_F(VariantThree, WithTheHudArrowTypeNoArrowEverSweepsSoTapsDoNothing) {
    startFight({.enemies = {{0, 0, 4}}, .arrowWay = 1, .arrowType = ArrowType::UI});
    runFor(2.0);
    EXPECT_FALSE(hud->arrowRotate);
    game->touchStart({});
    EXPECT_EQ(triggered("Striker", "dashAndFrontKick") + triggered("Striker", "frontKick"), 0);
}

TEST_F(VariantThree, ATapStrikesTheEnemyInTheAimConeAndTheArrowSweepsAgainForTheNext) {
    startArrows();
    aimAhead();
    game->touchStart({});
    EXPECT_FALSE(striker->arrowPoint->activeSelf());
    EXPECT_EQ(triggered("Striker", "dashAndFrontKick"), 1);
    ASSERT_EQ(record->enemyList.size(), 1u);
    EXPECT_EQ(record->enemyList[0].get(), &enemyAtStart(0));
    runFor(0.62);
    EXPECT_EQ(game->curTargetEnemy.get(), &enemyAtStart(1));
    EXPECT_FALSE(striker->arrowRotate);
    runFor(0.5);
    EXPECT_TRUE(striker->arrowRotate);
}

TEST_F(VariantThree, TheKickAndTheKnifeFellTheirVictimsAtTheReactionItself) {
    startArrows({{0, 0, 1.5f}});
    aimAhead();
    game->touchStart({});
    EXPECT_EQ(triggered("Striker", "frontKick"), 1);
    runFor(0.21);
    EXPECT_EQ(triggered("Enemy1", "hitByFrontKick"), 1);
    runFor(0.02); // the death waits for the next frame at least
    EXPECT_TRUE(enemyAtStart(0).ragdollUtility->isRagdollOn());

    startArrows({{0, 0, 6}});
    enemyAtStart(0).Anim("throwingKnife", striker, striker->transform()->position());
    runFor(0.21);
    EXPECT_EQ(triggered("Striker", "hitByFrontKick"), 1);
    runFor(0.02);
    EXPECT_TRUE(striker->ragdollUtility->isRagdollOn());
}

TEST_F(VariantThree, AMissDashesIntoEmptySpaceAndTheKnifeEndsTheFight) {
    startArrows({{3, 0, 4}});
    aimAhead();
    game->touchStart({});
    EXPECT_EQ(triggered("Striker", "dash"), 2); // the start's dash, then the miss
    runFor(0.5);
    EXPECT_EQ(triggered("Enemy1", "throwingKnife"), 1);
    runFor(1.2);
    EXPECT_EQ(result->gameoverRes, gameOverResult::lose);
}
