/*
 * Plays blows between one user and one enemy in neighbouring cells and checks what the struck
 * fighter shows, sounds and loses. Some tests call beHitAnim directly and look at the trigger,
 * blood, shake and sound; others play a card through cardResponse, which brings in hit points,
 * removal from the board and the end of the level. Time is advanced in small amounts, so that
 * checks fall just before and just after the moment a blow lands.
 */
#include "scenes/tactics/fighters/FighterFixture.h"

namespace {

using testing_support::FighterFixture;

class HitReactions : public FighterFixture {
protected:
    void SetUp() override {
        makeBoard(4, 4);
        user = spawnUser(2, 1);
        enemy = spawnEnemy(1, 1);
        step();
    }

    Player* user = nullptr;
    Player* enemy = nullptr;
};

struct ReactionCase {
    const char* attack;
    // Seconds from beHitAnim to the reaction; 0.0 means that it comes with the next frame.
    double delay;
    const char* reaction;
    const char* sound; // empty: silent
    double soundDelay; // after the reaction
    bool blood;
    bool shake;
};

// GoogleTest finds this by argument-dependent lookup and prints the attack in failures instead of
// the raw bytes of the struct.
void PrintTo(const ReactionCase& c, std::ostream* os) {
    *os << c.attack;
}

class ReactionTiming : public HitReactions, public testing::WithParamInterface<ReactionCase> {};

TEST_P(ReactionTiming, ReactsAsTheBlowLandsWithItsEffects) {
    const ReactionCase& c = GetParam();
    double start = now();
    enemy->beHitAnim(c.attack, user);
    if (c.delay > 0.0) {
        // Stops 0.04 s short of the blow, at 0.11 s for a delay of 0.15, to show that nothing
        // comes early.
        runFor(c.delay - 0.04);
        EXPECT_TRUE(triggersOf("Enemy1").empty());
        EXPECT_TRUE(bloodSprays().empty());
    }
    // A delayed blow is now about 0.02 s past, 0.17 s for a delay of 0.15; an undelayed one has
    // had 0.06 s since the call.
    runFor(0.06);
    EXPECT_EQ(triggersOf("Enemy1"), std::vector<std::string>{c.reaction});
    double reacted = triggerTime("Enemy1", c.reaction) - start;
    // Even an undelayed reaction needs a frame to appear, so it is measured against FrameStep and
    // not against zero.
    EXPECT_NEAR(reacted, c.delay > 0.0 ? c.delay : FrameStep, 0.02);
    EXPECT_EQ(shaking(), c.shake);
    // This has to be an ASSERT, because front() below is undefined on an empty list.
    ASSERT_EQ(bloodSprays().size(), c.blood ? 1u : 0u);
    if (c.blood) {
        const engine::Transform& spray = *bloodSprays().front()->transform();
        EXPECT_EQ(spray.position(), enemy->transform()->position() + engine::Vector3::up() * 1.2f);
        EXPECT_EQ(spray.forward(), engine::Vector3::forward()); // away from the user, one cell behind
    }
    // Waits past the sound as well: grabHead_forward is checked about 0.06 + 0.65 + 0.1 = 0.81 s
    // after the call.
    runFor(c.soundDelay + 0.1);
    if (*c.sound) {
        EXPECT_EQ(sounds(), std::vector<std::string>{c.sound});
        EXPECT_NEAR(soundTime(c.sound) - start, reacted + c.soundDelay, 0.02);
    } else {
        EXPECT_TRUE(sounds().empty());
    }
}

// The attack becomes the test's name, so each row needs a different one made of letters, digits
// and underscores. The push row deliberately expects the same trigger as frontKick.
INSTANTIATE_TEST_SUITE_P(
    HitReactions, ReactionTiming,
    testing::Values(ReactionCase{"punch", 0.15, "hitByPunch", "hit", 0.0, true, true},
                    ReactionCase{"frontKick", 0.15, "hitByFrontKick", "hit", 0.0, true, true},
                    ReactionCase{"push", 0.15, "hitByFrontKick", "hit", 0.0, true, true},
                    ReactionCase{"throwingKnife", 0.15, "hitByThrowingKnife", "bump", 0.0, true, true},
                    ReactionCase{"jumpKick", 0.5, "hitByJumpKick", "bump", 0.0, true, true},
                    ReactionCase{"xuanFenTui", 0.15, "hitByxuanFenTui", "", 0.0, false, false},
                    ReactionCase{"aoe1", 0.6, "hitByaoe1", "", 0.0, false, false},
                    ReactionCase{"aoe2", 1.2, "hitByaoe2", "", 0.0, false, false},
                    ReactionCase{"grabHead_left", 0.0, "hitByGrabHead_left", "bump", 1.0, false, false},
                    ReactionCase{"grabHead_right", 0.0, "hitByGrabHead_right", "bump", 1.0, false, false},
                    ReactionCase{"grabHead_forward", 0.0, "hitByGrabHead_forward", "bump", 0.65, false,
                                 false}),
    [](const testing::TestParamInfo<ReactionCase>& info) { return std::string(info.param.attack); });

TEST_F(HitReactions, AnEnemysPunchOnTheUsersFighterHurtsAndBleedsWithoutAShake) {
    enemy->cardResponse(card(CardEnum::Punch, 8), &at(2, 1));
    // Read before any time passes: the damage is booked at once, while the reaction waits for the
    // blow to land.
    EXPECT_EQ(user->hp, 37);
    runFor(0.17);
    EXPECT_TRUE(fired(*user, "hitByPunch"));
    EXPECT_EQ(sounds(), std::vector<std::string>{"hit"});
    ASSERT_EQ(bloodSprays().size(), 1u);
    // Attacker and victim have swapped cells compared with the table's cases, so the spray points
    // the opposite way.
    EXPECT_EQ(bloodSprays().front()->transform()->forward(), engine::Vector3::back());
    EXPECT_FALSE(shaking());
}

TEST_F(HitReactions, BloodNeedsAnAttackerThatStillExists) {
    enemy->beHitAnim("punch", nullptr);
    Player* leaving = spawnEnemy(0, 0);
    user->beHitAnim("punch", leaving);
    // The attacker goes after the blow has started but before it lands at 0.15 s; the reaction
    // still plays, only the blood is left out.
    engine::destroy(leaving->gameObject());
    runFor(0.2);
    EXPECT_TRUE(fired(*enemy, "hitByPunch"));
    EXPECT_TRUE(fired(*user, "hitByPunch"));
    EXPECT_TRUE(bloodSprays().empty());
}

TEST_F(HitReactions, AnAttackWithoutAReactionIsIgnored) {
    enemy->beHitAnim("dash", user);
    enemy->beHitAnim("wave", nullptr);
    // Outlasts the longest delay in the table, 1.2 s for aoe2, so a late reaction would be noticed
    // too.
    runFor(1.5);
    EXPECT_TRUE(triggersOf("Enemy1").empty());
}

TEST_F(HitReactions, ALethalPunchReportsTheLastEnemyAsTheBlowLands) {
    // Exactly the damage of the card, so the punch brings the enemy to 0.
    enemy->setHp(8);
    user->cardResponse(card(CardEnum::Punch, 8), &at(1, 1));
    EXPECT_EQ(enemy->hp, 0);
    // The enemy has no hit points left but stays listed until the blow lands at 0.15 s; the checks
    // sit at 0.13 and 0.17 s.
    runFor(0.13);
    EXPECT_TRUE(inEnemyList(*game, *enemy));
    runFor(0.04);
    EXPECT_FALSE(inEnemyList(*game, *enemy));
    EXPECT_EQ(at(1, 1).gridTypee, GridType::none);
    EXPECT_TRUE(traced("你赢了"));
    step();
    EXPECT_TRUE(isDown(*enemy));
    EXPECT_FALSE(enemy->hpRoot->gameObject()->activeSelf());
}

TEST_F(HitReactions, ALethalSlamTakesTheEnemyOutAndItsBodyFallsOneAndAHalfSecondsOn) {
    barrier(0, 1);
    // A second enemy keeps the level going, which is why no win may be traced below.
    spawnEnemy(0, 3);
    step();
    enemy->setHp(20);
    user->cardResponse(card(CardEnum::GrabHead, 20), &at(1, 1));
    step();
    double reacted = triggerTime("Enemy1", "hitByGrabHead_forward");
    // The waits below are reckoned from this time, so a negative one ends the test here.
    ASSERT_GE(reacted, 0.0);
    EXPECT_FALSE(inEnemyList(*game, *enemy));
    EXPECT_FALSE(traced("你赢了"));
    // Runs to a moment 0.05 s before the fall, whatever the clock shows now; the next 0.1 s
    // carries it to 1.55 s after the reaction.
    runFor(reacted + 1.45 - now());
    EXPECT_FALSE(isDown(*enemy));
    runFor(0.1);
    EXPECT_TRUE(isDown(*enemy));
}

TEST_F(HitReactions, AnEnemysLethalPunchOnTheUsersFighterLosesTheLevel) {
    user->setHp(8);
    enemy->cardResponse(card(CardEnum::Punch, 8), &at(2, 1));
    runFor(0.13);
    EXPECT_FALSE(isDown(*user));
    runFor(0.06);
    EXPECT_EQ(at(2, 1).gridTypee, GridType::none);
    EXPECT_TRUE(traced("你输了"));
    EXPECT_TRUE(isDown(*user));
    // Losing leaves the enemies' list as it was; only the user's cell is cleared.
    EXPECT_TRUE(inEnemyList(*game, *enemy));
}

TEST_F(HitReactions, ASurvivorStaysOnTheBoard) {
    user->cardResponse(card(CardEnum::Push), &at(1, 1));
    runFor(1.0);
    EXPECT_EQ(triggersOf("Enemy1"), std::vector<std::string>{"hitByFrontKick"});
    EXPECT_TRUE(inEnemyList(*game, *enemy));
    EXPECT_FALSE(isDown(*enemy));
}

} // namespace
