/*
 * Plays cards on a 5 by 5 board and checks each preview against what really happens. A case lists
 * the cells, card, hit points and barriers; the test builds that board, asks previewCard for the
 * outcome, then plays the same card through cardResponse. Snapshots of every fighter before and
 * after the play are compared with the preview. The order matters: the preview and the first
 * snapshot have to come before the card, because both describe the board as it stood then.
 */
#include "scenes/tactics/fighters/FighterFixture.h"

#include <algorithm>

namespace {

using testing_support::FighterFixture;

using Cell = std::vector<int>;

// One row of the table. A cell is {row, column}, counted from zero. Barriers and enemies lie
// within the 5 by 5 board, while a door may lie just beyond it, as {-1, 1} and {1, 5} do.
struct PreviewCase {
    const char* name;
    CardEnum card;
    int attack;
    Cell user;
    Cell target;
    std::vector<Cell> enemies;
    std::vector<Cell> barriers;
    std::vector<Cell> doors;
    int victimHp;    // of the first enemy
    bool invincible; // the first enemy
};

// GoogleTest finds this by argument lookup and prints the case name in failures instead of the raw
// bytes.
void PrintTo(const PreviewCase& c, std::ostream* os) {
    *os << c.name;
}

class CardPreview : public FighterFixture, public testing::WithParamInterface<PreviewCase> {
protected:
    // Where a fighter stood before the card and where it stands after, or nowhere once it has
    // left the enemies' list (knocked out, or through a door).
    struct Seen {
        engine::Ref<Player> fighter;
        int hp = 0;
        Grid* cell = nullptr;
    };

    std::vector<Seen> look(const std::vector<Player*>& fighters) {
        std::vector<Seen> seen;
        for (Player* fighter : fighters) {
            // The user has no ai and is not on the enemies' list, so it counts as in play without
            // a search.
            bool inPlay = !fighter->ai || inEnemyList(*game, *fighter);
            // Leaving the list decides the null cell, whatever getGrid would still return for that
            // fighter.
            seen.push_back({fighter, fighter->hp, inPlay ? fighter->getGrid() : nullptr});
        }
        return seen;
    }

    static std::string where(const Grid* cell) {
        return cell ? "[" + std::to_string(cell->x) + "," + std::to_string(cell->y) + "]" : "off the board";
    }
};

// The preview is asked for, then the card is played as the round controller plays it; once every
// blow, reaction and knock-back is over, each fighter is where the preview said and has lost what
// it said, and nothing the preview left out has happened.
TEST_P(CardPreview, ComesTrue) {
    const PreviewCase& c = GetParam();
    makeBoard(5, 5);
    for (const Cell& cell : c.barriers) {
        barrier(cell[0], cell[1]);
    }
    for (const Cell& cell : c.doors) {
        door(cell[0], cell[1]);
    }
    Player* user = spawnUser(c.user[0], c.user[1]);
    std::vector<Player*> fighters{user};
    for (const Cell& cell : c.enemies) {
        fighters.push_back(spawnEnemy(cell[0], cell[1]));
    }
    // Set after spawning, because spawnEnemy gives each enemy 25 hit points. The size check keeps
    // a case without enemies from reading past the user.
    if (fighters.size() > 1) {
        fighters[1]->hp = c.victimHp;
        fighters[1]->invincible = c.invincible;
    }
    // The starting point for the momentum check below, which subtracts this 1 again.
    user->SetCurAP(1);
    step();
    CardRef played = card(c.card, c.attack);
    Grid& target = at(c.target[0], c.target[1]);
    CardOutcome preview = user->previewCard(*played, {&target});
    std::vector<Seen> before = look(fighters);

    user->cardResponse(played, &target);
    runFor(3.0);
    std::vector<Seen> after = look(fighters);

    bool changed = false;
    for (std::size_t i = 0; i < fighters.size(); ++i) {
        SCOPED_TRACE(fighters[i]->gameObject()->name());
        // Null when the preview does not mention this fighter; it must then keep its hit points
        // and its cell.
        const FighterOutcome* shown = preview.of(*fighters[i]);
        int lost = before[i].hp - after[i].hp;
        EXPECT_EQ(lost, shown ? shown->hpBefore - shown->hpAfter : 0);
        // Several landings mean that chance decides, so ending on one of them is enough. This
        // comes before the other branches because they expect a single fixed result.
        if (shown && !shown->landings.empty()) {
            auto landed =
                std::find_if(shown->landings.begin(), shown->landings.end(), [&](const engine::Ref<Grid>& g) {
                    // A door counts as reached when the fighter has no cell left. Kicked from
                    // [2,1], an enemy on [1,1] may stop on [0,1] or leave through the door at
                    // [-1,1]; both pass.
                    return g.get() == after[i].cell || (g->gridTypee == GridType::door && !after[i].cell);
                });
            EXPECT_NE(landed, shown->landings.end()) << "ended on " << where(after[i].cell);
        } else if (shown && shown->knockedOut() && fighters[i]->ai) {
            EXPECT_EQ(after[i].cell, nullptr) << "knocked out, it leaves the board";
        } else if (shown && shown->movesTo) {
            EXPECT_EQ(after[i].cell, shown->movesTo.get()) << "ended on " << where(after[i].cell);
        } else {
            EXPECT_EQ(after[i].cell, before[i].cell) << "ended on " << where(after[i].cell);
        }
        // Gathers over all fighters whether anything happened, whether or not the preview
        // mentioned it.
        changed = changed || lost != 0 || after[i].cell != before[i].cell;
    }
    EXPECT_EQ(user->curAP.value() - 1, preview.momentumGained);
    // Momentum alone is an effect too: a slip from [2,2] to [2,2] moves nobody, yet its preview
    // may not claim noEffect.
    changed = changed || preview.momentumGained != 0;
    // Checked both ways: a preview of no effect fails if something changed, and a promised effect
    // fails if nothing did.
    EXPECT_EQ(preview.noEffect(), !changed);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cards, CardPreview, testing::Values(
    PreviewCase{"FrontKickWithTwoCellsFree", CardEnum::Front_Kick, 6, {4, 1}, {3, 1}, {{3, 1}}, {}, {}, 25, false},
    PreviewCase{"FrontKickWithOneCellFree", CardEnum::Front_Kick, 6, {4, 1}, {3, 1}, {{3, 1}}, {{1, 1}}, {}, 25, false},
    PreviewCase{"FrontKickIntoAWall", CardEnum::Front_Kick, 6, {4, 1}, {3, 1}, {{3, 1}}, {{2, 1}}, {}, 25, false},
    PreviewCase{"FrontKickIntoAnotherEnemy", CardEnum::Front_Kick, 6, {4, 1}, {3, 1}, {{3, 1}, {2, 1}}, {}, {}, 25, false},
    PreviewCase{"FrontKickOneOrTwoThroughADoor", CardEnum::Front_Kick, 6, {2, 1}, {1, 1}, {{1, 1}}, {}, {{-1, 1}}, 25, false},
    PreviewCase{"LethalFrontKick", CardEnum::Front_Kick, 6, {4, 1}, {3, 1}, {{3, 1}}, {}, {}, 6, false},
    PreviewCase{"FrontKickOnAnInvincibleEnemy", CardEnum::Front_Kick, 6, {4, 1}, {3, 1}, {{3, 1}}, {}, {}, 25, true},
    PreviewCase{"PushOutThroughADoor", CardEnum::Push, 0, {1, 3}, {1, 4}, {{1, 4}, {3, 3}}, {}, {{1, 5}}, 25, false},
    PreviewCase{"PushAtTheEdgeWithoutADoor", CardEnum::Push, 0, {1, 3}, {1, 4}, {{1, 4}}, {}, {}, 25, false},
    PreviewCase{"PushOntoAFreeCell", CardEnum::Push, 0, {2, 2}, {2, 3}, {{2, 3}}, {}, {}, 25, false},
    PreviewCase{"JumpKickLandsHalfway", CardEnum::Jump_Kick, 10, {4, 2}, {2, 2}, {{2, 2}}, {}, {}, 25, false},
    PreviewCase{"ThrowingKnifeFromAfar", CardEnum::Throwing_Knife, 12, {4, 0}, {0, 0}, {{0, 0}}, {}, {}, 25, false},
    PreviewCase{"TakedownIntoAWall", CardEnum::GrabHead, 20, {2, 1}, {2, 2}, {{2, 2}}, {{2, 3}}, {}, 25, false},
    PreviewCase{"LethalTakedown", CardEnum::GrabHead, 20, {2, 1}, {2, 2}, {{2, 2}}, {{1, 2}}, {}, 15, false},
    PreviewCase{"DashTwoCells", CardEnum::Dash, 0, {4, 4}, {2, 4}, {{0, 0}}, {}, {}, 25, false},
    PreviewCase{"SlipAroundTheTarget", CardEnum::Slip, 0, {2, 2}, {1, 3}, {{1, 2}}, {}, {}, 25, false},
    PreviewCase{"SlipOnTheSpotGainsMomentum", CardEnum::Slip, 0, {2, 2}, {2, 2}, {{0, 0}}, {}, {}, 25, false}),
    [](const testing::TestParamInfo<PreviewCase>& info) { return std::string(info.param.name); });
// clang-format on

} // namespace
