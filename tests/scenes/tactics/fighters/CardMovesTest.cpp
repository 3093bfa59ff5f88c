/*
 * Plays single cards straight through a fighter's card response and checks what follows for grid,
 * hit points, animation, sound and timing. Much of the outcome, such as damage and a slip's change
 * of cell, is settled within the call, while bodies, hit reactions and the displayed hit points
 * catch up later. The tests therefore check once right after the call and again after measured
 * slices of time. Tables of cases cover knock-backs, knock-outs, slips, runs, display delays and
 * takedowns.
 */
#include "scenes/tactics/fighters/FighterFixture.h"

#include <map>
#include <optional>

namespace {

using testing_support::FighterFixture;

// Columns grow along +x and rows along -z, so row 2, column 1 lies at (1, 0, -2). A fighter facing
// +z therefore looks towards row 0.
engine::Vector3 cellPosition(int r, int c) {
    return {static_cast<float>(c), 0.0f, -static_cast<float>(r)};
}

// The fallen body may slide a little on once its ragdoll takes over.
float distanceOnTheFloor(engine::Vector3 a, engine::Vector3 b) {
    // Height is left out, so a body that has dropped below or lies above the cell is still
    // measured by its place on the floor.
    return engine::Vector3::distance({a.x, 0.0f, a.z}, {b.x, 0.0f, b.z});
}

class CardMoves : public FighterFixture {};

TEST_F(CardMoves, AFrontKickWithTwoFreeCellsBehindLandsOneOrTwoBackAboutHalfTheTime) {
    makeBoard(6, 6);
    Player* user = spawnUser(5, 2);
    Player* enemy = spawnEnemy(4, 2);
    // Without this the enemy's 25 hit points would be used up by the fifth kick of 6, long before
    // the 40 trials are over.
    enemy->invincible = true;
    step();
    std::map<int, int> landings; // rows back -> count
    for (int trial = 0; trial < 40; ++trial) {
        user->cardResponse(card(CardEnum::Front_Kick, 6), &at(4, 2));
        runFor(0.4);
        // The enemy starts in row 4 and is kicked towards row 0: landing in row 3 counts as 1 back
        // and row 2 as 2.
        ++landings[4 - enemy->getGrid()->x];
        EXPECT_EQ(enemy->transform()->position(), enemy->getGrid()->transform()->position());
        // Puts the enemy back on its start cell, so that the next kick meets the same two free
        // cells.
        enemy->updateGrid(&at(4, 2));
        enemy->initGrid(&at(4, 2));
    }
    // Any other distance would have its own entry in the map and bring this sum below 40.
    EXPECT_EQ(landings[1] + landings[2], 40);
    // At even odds about 20 landings of each kind are expected. A floor of 10 leaves wide room for
    // chance, yet fails if one outcome is missing or rare.
    EXPECT_GE(landings[1], 10);
    EXPECT_GE(landings[2], 10);
}

// Cells are row, then column. The direction of the knock-back follows from where the user stands
// relative to the victim.
struct KnockBackCase {
    const char* name;
    CardEnum card;
    std::vector<std::vector<int>> barriers;
    std::vector<std::vector<int>> bystanders; // further enemies
    std::vector<int> user;
    std::vector<int> victim;
    std::vector<int> landing;
};

void PrintTo(const KnockBackCase& c, std::ostream* os) {
    *os << c.name;
}

class KnockBack : public CardMoves, public testing::WithParamInterface<KnockBackCase> {};

TEST_P(KnockBack, LandsOnOpenCellsDamagesAndHits) {
    const KnockBackCase& c = GetParam();
    makeBoard(5, 5);
    for (const std::vector<int>& cell : c.barriers) {
        barrier(cell[0], cell[1]);
    }
    Player* user = spawnUser(c.user[0], c.user[1]);
    Player* victim = spawnEnemy(c.victim[0], c.victim[1]);
    for (const std::vector<int>& cell : c.bystanders) {
        spawnEnemy(cell[0], cell[1]);
    }
    step();
    user->cardResponse(card(c.card, 6), &at(c.victim[0], c.victim[1]));
    // 25 less 6. The damage is there as soon as the call returns, before the victim has moved.
    EXPECT_EQ(victim->hp, 19);
    runFor(0.5);
    // The fighter's own cell, the cell's occupant and the body's position are separate records,
    // and after a knock-back they must agree.
    EXPECT_EQ(victim->getGrid(), &at(c.landing[0], c.landing[1]));
    EXPECT_EQ(at(c.landing[0], c.landing[1]).onGo.get(), victim->gameObject());
    EXPECT_EQ(victim->transform()->position(), cellPosition(c.landing[0], c.landing[1]));
    EXPECT_TRUE(fired(*victim, "hitByFrontKick"));
    EXPECT_FALSE(victim->outside);
}

// A kick can carry two cells. From [3, 2] with a barrier on [1, 2], just [2, 2] is open, so the
// landing is certain despite the random distance. A barrier or fighter directly behind the victim
// keeps it in place. A push moves it one cell even when more are free, and at the edge without a
// door it stays on the board.
INSTANTIATE_TEST_SUITE_P(
    CardMoves, KnockBack,
    testing::Values(
        KnockBackCase{
            "KickWithOnlyTheNearCellFree", CardEnum::Front_Kick, {{1, 2}}, {}, {4, 2}, {3, 2}, {2, 2}},
        KnockBackCase{"KickIntoABarrier", CardEnum::Front_Kick, {{2, 2}}, {}, {4, 2}, {3, 2}, {3, 2}},
        KnockBackCase{"KickIntoAFighter", CardEnum::Front_Kick, {}, {{2, 2}}, {4, 2}, {3, 2}, {3, 2}},
        KnockBackCase{"KickAlongARow", CardEnum::Front_Kick, {{2, 4}}, {}, {2, 1}, {2, 2}, {2, 3}},
        KnockBackCase{"PushOneCell", CardEnum::Push, {}, {}, {4, 2}, {3, 2}, {2, 2}},
        KnockBackCase{"PushAtTheEdgeWithoutADoor", CardEnum::Push, {}, {}, {1, 2}, {0, 2}, {0, 2}}),
    [](const testing::TestParamInfo<KnockBackCase>& info) { return std::string(info.param.name); });

class KnockOut : public CardMoves, public testing::WithParamInterface<CardEnum> {};

TEST_P(KnockOut, ThroughADoorIsBeatenAtOnceAndGoneAfterTheDelay) {
    makeBoard(4, 4);
    // The door lies in row -1, just outside the board and directly behind the enemy.
    Grid& exit = door(-1, 1);
    Player* user = spawnUser(1, 1);
    Player* enemy = spawnEnemy(0, 1);
    step();
    user->cardResponse(card(GetParam(), 6), &at(0, 1));
    // The enemy counts as beaten and the game as won within the call, although it stays in the
    // list for now.
    EXPECT_TRUE(enemy->outside);
    EXPECT_TRUE(game->isWin());
    EXPECT_TRUE(inEnemyList(*game, *enemy));
    // The removal must fall between 0.13 and 0.17 seconds. Its old cell is then free, and the door
    // stays a door rather than becoming occupied.
    runFor(0.13);
    EXPECT_TRUE(inEnemyList(*game, *enemy));
    runFor(0.04);
    EXPECT_FALSE(inEnemyList(*game, *enemy));
    EXPECT_EQ(at(0, 1).gridTypee, GridType::none);
    EXPECT_FALSE(at(0, 1).onGo);
    EXPECT_EQ(exit.gridTypee, GridType::door);
    EXPECT_FALSE(isDown(*enemy));
    // By 0.42 seconds in total the body has reached the door and has fallen; at 0.17 it was not
    // yet down.
    runFor(0.25);
    EXPECT_LT(distanceOnTheFloor(enemy->transform()->position(), exit.transform()->position()), 0.1f);
    EXPECT_TRUE(isDown(*enemy));
}

INSTANTIATE_TEST_SUITE_P(CardMoves, KnockOut, testing::Values(CardEnum::Front_Kick, CardEnum::Push),
                         [](const testing::TestParamInfo<CardEnum>& info) { return std::string(cardIconName(info.param)); });

TEST_F(CardMoves, APushOnTheEdgeKnocksTheEnemyOutThroughADoorBeyondIt) {
    makeBoard(4, 4);
    // Columns on this board run from 0 to 3, so the door in column 4 lies just past the right
    // edge.
    Grid& exit = door(1, 4);
    Player* user = spawnUser(1, 2);
    Player* enemy = spawnEnemy(1, 3);
    // A second enemy keeps the game going, so the win check below shows that one knock-out is not
    // enough.
    spawnEnemy(3, 3);
    step();
    user->cardResponse(card(CardEnum::Push), &at(1, 3));
    EXPECT_TRUE(enemy->outside);
    EXPECT_FALSE(game->isWin()); // another enemy still stands
    runFor(0.5);
    EXPECT_FALSE(inEnemyList(*game, *enemy));
    EXPECT_LT(distanceOnTheFloor(enemy->transform()->position(), exit.transform()->position()), 0.1f);
}

struct SlipCase {
    std::vector<int> target;
    const char* trigger;
};

class Slip : public CardMoves, public testing::WithParamInterface<SlipCase> {};

TEST_P(Slip, PicksItsAnimationByTheTargetsSideAndGlidesThereInSixTenths) {
    makeBoard(4, 4);
    Player* user = spawnUser(2, 1); // facing +z, towards row 0
    step();
    const std::vector<int>& to = GetParam().target;
    user->cardResponse(card(CardEnum::Slip), &at(to[0], to[1]));
    EXPECT_EQ(triggersOf("User"), std::vector<std::string>{GetParam().trigger});
    // The cells change hands at once: the old one is free and the new one taken while the body is
    // still gliding.
    EXPECT_EQ(user->getGrid(), &at(to[0], to[1]));
    EXPECT_EQ(at(2, 1).gridTypee, GridType::none);
    EXPECT_EQ(at(to[0], to[1]).gridTypee, GridType::player);
    EXPECT_EQ(sounds(), std::vector<std::string>{"move"});
    // Not there after 0.5 seconds, there after 0.62, which encloses the glide of 0.6.
    runFor(0.5);
    EXPECT_NE(user->transform()->position(), cellPosition(to[0], to[1]));
    runFor(0.12);
    EXPECT_EQ(user->transform()->position(), cellPosition(to[0], to[1]));
}

// The user stands on [2, 1] facing row 0, so a lower row is forward and a higher column is right.
// The diagonal target [1, 2] uses the forward animation.
INSTANTIATE_TEST_SUITE_P(CardMoves, Slip,
                         testing::Values(SlipCase{{1, 1}, "slip_forward"}, SlipCase{{3, 1}, "slip_back"},
                                         SlipCase{{2, 2}, "slip_right"}, SlipCase{{2, 0}, "slip_left"},
                                         SlipCase{{1, 2}, "slip_forward"}),
                         [](const testing::TestParamInfo<SlipCase>& info) {
                             // Builds names such as To1_1; the underscore keeps them valid, as
                             // GoogleTest allows only letters, digits and underscores here.
                             return "To" + std::to_string(info.param.target[0]) + "_" + std::to_string(info.param.target[1]);
                         });

TEST_F(CardMoves, ASlipOffTheDiagonalTurnsToTheTargetFirst) {
    makeBoard(4, 4);
    Player* user = spawnUser(2, 1);
    step();
    user->cardResponse(card(CardEnum::Slip), &at(1, 2));
    // One row up is +z and one column right is +x, which makes the diagonal (1, 0, 1).
    EXPECT_LT(engine::Vector3::angle(user->transform()->forward(), {1, 0, 1}), 0.01f);
}

TEST_F(CardMoves, ASlipOnTheFightersOwnCellGainsOneMomentumAndNothingElse) {
    makeBoard(4, 4);
    Player* user = spawnUser(2, 1);
    step();
    user->SetCurAP(2);
    user->cardResponse(card(CardEnum::Slip), &at(2, 1));
    // The momentum goes from 2 to 3, and the fighter goes on holding its cell.
    EXPECT_EQ(user->curAP.value(), 3);
    EXPECT_TRUE(triggersOf("User").empty());
    EXPECT_TRUE(sounds().empty());
    EXPECT_EQ(at(2, 1).onGo.get(), user->gameObject());
}

struct TravelCase {
    CardEnum card;
    double seconds;
    const char* sound;
};

class Travel : public CardMoves, public testing::WithParamInterface<TravelCase> {};

TEST_P(Travel, RunsToTheTargetFacingItInItsOwnTime) {
    makeBoard(4, 4);
    Player* enemy = spawnEnemy(0, 0);
    step();
    enemy->cardResponse(card(GetParam().card), &at(0, 2));
    EXPECT_EQ(triggersOf("Enemy1"), std::vector<std::string>{"dash"});
    EXPECT_EQ(enemy->transform()->forward(), engine::Vector3::right());
    // The target cell is taken as soon as the card is played, before the runner gets there.
    EXPECT_EQ(at(0, 2).gridTypee, GridType::enemy);
    EXPECT_EQ(sounds(), std::vector<std::string>{GetParam().sound});
    // The two checks stand 0.05 seconds before and 0.02 after the expected arrival: for the dash
    // of 0.3 seconds, at 0.25 and 0.32.
    runFor(GetParam().seconds - 0.05);
    EXPECT_NE(enemy->transform()->position(), cellPosition(0, 2));
    runFor(0.07);
    EXPECT_EQ(enemy->transform()->position(), cellPosition(0, 2));
}

INSTANTIATE_TEST_SUITE_P(CardMoves, Travel,
                         testing::Values(TravelCase{CardEnum::Dash, 0.3, "run"},
                                         TravelCase{CardEnum::Move, 0.8, "move"}),
                         [](const testing::TestParamInfo<TravelCase>& info) {
                             return std::string(cardIconName(info.param.card));
                         });

TEST_F(CardMoves, AJumpKickLandsOnTheMiddleCellAndTheBarDropsAsTheKickArrives) {
    makeBoard(4, 4);
    Player* user = spawnUser(2, 3);
    Player* enemy = spawnEnemy(2, 1);
    step();
    user->cardResponse(card(CardEnum::Jump_Kick, 10), &at(2, 1));
    EXPECT_EQ(triggersOf("User"), std::vector<std::string>{"jumpKick"});
    // From [2, 3] to the target on [2, 1], the cell between is [2, 2], and the user owns it at
    // once.
    EXPECT_EQ(user->getGrid(), &at(2, 2));
    EXPECT_EQ(at(2, 3).gridTypee, GridType::none);
    EXPECT_EQ(at(2, 2).gridTypee, GridType::player);
    EXPECT_EQ(user->transform()->forward(), engine::Vector3::left());
    EXPECT_EQ(enemy->hp, 15);
    // Three moments are kept apart: the damage counts immediately, the reaction starts between
    // 0.45 and 0.55 seconds, and the displayed value still reads 25 then but 15 by 0.85.
    runFor(0.45);
    EXPECT_FALSE(fired(*enemy, "hitByJumpKick"));
    runFor(0.1);
    EXPECT_TRUE(fired(*enemy, "hitByJumpKick"));
    EXPECT_EQ(shownHp(*enemy), "25");
    runFor(0.3);
    EXPECT_EQ(shownHp(*enemy), "15");
}

TEST_F(CardMoves, AJumpKickOnATargetOutOfLineOnlyDamages) {
    makeBoard(4, 4);
    Player* user = spawnUser(2, 3);
    Player* enemy = spawnEnemy(0, 1);
    step();
    // The target is two rows and two columns away, so no straight line joins them: the hit points
    // fall, but nobody moves or animates.
    user->cardResponse(card(CardEnum::Jump_Kick, 10), &at(0, 1));
    runFor(1.0);
    EXPECT_EQ(enemy->hp, 15);
    EXPECT_EQ(shownHp(*enemy), "15");
    EXPECT_EQ(user->getGrid(), &at(2, 3));
    EXPECT_TRUE(triggersOf("User").empty());
    EXPECT_TRUE(triggersOf("Enemy1").empty());
}

struct DisplayCase {
    CardEnum card;
    // Seconds until the displayed value changes; empty when the card does not refresh it.
    std::optional<double> delay;
};

class HpDisplay : public CardMoves, public testing::WithParamInterface<DisplayCase> {};

TEST_P(HpDisplay, TheVictimsBarDropsAfterTheCardsDelay) {
    makeBoard(5, 5);
    Player* user = spawnUser(2, 2);
    Player* enemy = spawnEnemy(0, 2);
    step();
    user->cardResponse(card(GetParam().card, 5), &at(0, 2));
    EXPECT_EQ(enemy->hp, 20);
    // Without a delay the display must keep its old 25 even though the hit points are already 20.
    // The early return also keeps the code below from reading an empty optional.
    if (!GetParam().delay) {
        runFor(1.5);
        EXPECT_EQ(shownHp(*enemy), "25");
        return;
    }
    // Looks 0.04 seconds before and 0.02 after the delay, so a delay of 0.1 is checked at 0.06 and
    // 0.12.
    runFor(*GetParam().delay - 0.04);
    EXPECT_EQ(shownHp(*enemy), "25");
    runFor(0.06);
    EXPECT_EQ(shownHp(*enemy), "20");
}

INSTANTIATE_TEST_SUITE_P(
    CardMoves, HpDisplay,
    testing::Values(DisplayCase{CardEnum::Punch, 0.1}, DisplayCase{CardEnum::Throwing_Knife, 0.1},
                    DisplayCase{CardEnum::Front_Kick, 0.1}, DisplayCase{CardEnum::XuanFenTui, 0.1},
                    DisplayCase{CardEnum::Jump_Kick, 0.8}, DisplayCase{CardEnum::AOE1, 0.5},
                    DisplayCase{CardEnum::AOE2, 1.0}, DisplayCase{CardEnum::GrabHead, 1.0},
                    DisplayCase{CardEnum::Push, std::nullopt}),
    [](const testing::TestParamInfo<DisplayCase>& info) { return std::string(cardIconName(info.param.card)); });

TEST_F(CardMoves, AnInvincibleVictimKeepsItsHitPointsButItsBarIsStillRefreshed) {
    makeBoard(4, 4);
    Player* user = spawnUser(2, 1);
    Player* enemy = spawnEnemy(1, 1);
    enemy->invincible = true;
    step();
    // The hit points stay at 25, so an untouched display would look right anyway. The false text
    // shows whether it was really written again.
    enemy->hpText->setText("stale");
    user->cardResponse(card(CardEnum::Punch, 8), &at(1, 1));
    EXPECT_EQ(enemy->hp, 25);
    runFor(0.12);
    EXPECT_EQ(shownHp(*enemy), "25");
}

// The wall is the cell beside or behind the victim, which stands on [1, 1]; it decides which pair
// of animations plays.
struct TakedownCase {
    std::vector<int> wall;
    const char* attack;
    const char* reaction;
};

class Takedown : public CardMoves, public testing::WithParamInterface<TakedownCase> {};

TEST_P(Takedown, SlamsIntoTheWallWithTheVictimFacingIt) {
    makeBoard(4, 4);
    barrier(GetParam().wall[0], GetParam().wall[1]);
    Player* user = spawnUser(2, 1);
    Player* enemy = spawnEnemy(1, 1);
    step();
    user->cardResponse(card(CardEnum::GrabHead, 20), &at(1, 1));
    EXPECT_EQ(triggersOf("User"), std::vector<std::string>{GetParam().attack});
    // The victim faces -z, towards the user one row below it.
    EXPECT_EQ(enemy->transform()->forward(), engine::Vector3::back());
    // The victim's animation starts one step after the attacker's, so nothing is recorded yet.
    EXPECT_TRUE(triggersOf("Enemy1").empty());
    step();
    EXPECT_EQ(triggersOf("Enemy1"), std::vector<std::string>{GetParam().reaction});
}

INSTANTIATE_TEST_SUITE_P(CardMoves, Takedown,
                         testing::Values(TakedownCase{{0, 1}, "grabHead_forward", "hitByGrabHead_forward"},
                                         TakedownCase{{1, 2}, "grabHead_right", "hitByGrabHead_right"},
                                         TakedownCase{{1, 0}, "grabHead_left", "hitByGrabHead_left"}),
                         [](const testing::TestParamInfo<TakedownCase>& info) { return std::string(info.param.attack); });

TEST_F(CardMoves, ATakedownWithoutAWallDamagesButPlaysNothing) {
    makeBoard(4, 4);
    Player* user = spawnUser(2, 1);
    Player* enemy = spawnEnemy(1, 1);
    step();
    user->cardResponse(card(CardEnum::GrabHead, 20), &at(1, 1));
    // Two seconds is well past this card's display delay of one second, so the display has had
    // time to fall to 25 less 20.
    runFor(2.0);
    EXPECT_EQ(enemy->hp, 5);
    EXPECT_EQ(shownHp(*enemy), "5");
    EXPECT_TRUE(triggersOf("User").empty());
    EXPECT_TRUE(triggersOf("Enemy1").empty());
}

TEST_F(CardMoves, AHealingCardRestoresUpToTheMaximumAndShowsItAtOnce) {
    makeBoard(4, 4);
    Player* user = spawnUser(2, 1);
    step();
    // Starts 5 below the full 45, and the display is read without letting any time pass.
    user->setHp(40);
    user->cardResponse(card(CardEnum::XueYao), &at(2, 1));
    EXPECT_EQ(user->hp, 45);
    EXPECT_EQ(shownHp(*user), "45");
}

} // namespace
