#include "tactics/fighters/CardOutcome.h"
#include "tactics/fighters/Player.h"

#include <algorithm>

namespace {

// The outcome of `fighter`, added on its first change.
FighterOutcome& outcomeOf(CardOutcome& outcome, Player& fighter) {
    for (FighterOutcome& entry : outcome.fighters) {
        if (entry.fighter.get() == &fighter) {
            return entry;
        }
    }
    FighterOutcome& entry = outcome.fighters.emplace_back();
    entry.fighter = &fighter;
    entry.hpBefore = fighter.hp;
    entry.hpAfter = fighter.hp;
    return entry;
}

// The knock-back a card gives its victim: none, one cell, or one or two cells.
enum class KnockBack { none, oneCell, oneOrTwoCells };

KnockBack knockBackOf(CardEnum kind) {
    switch (kind) {
    case CardEnum::Front_Kick:
        return KnockBack::oneOrTwoCells;
    case CardEnum::Push:
        return KnockBack::oneCell;
    default:
        return KnockBack::none;
    }
}

} // namespace

bool FighterOutcome::mayLeaveThroughADoor() const {
    return std::any_of(landings.begin(), landings.end(), [](const engine::Ref<Grid>& cell) {
        return cell && cell->gridTypee == GridType::door;
    });
}

const FighterOutcome* CardOutcome::of(const Player& fighter) const {
    for (const FighterOutcome& entry : fighters) {
        if (entry.fighter.get() == &fighter && entry.changes()) {
            return &entry;
        }
    }
    return nullptr;
}

bool CardOutcome::noEffect() const {
    return momentumGained == 0 && std::none_of(fighters.begin(), fighters.end(),
                                               [](const FighterOutcome& entry) { return entry.changes(); });
}

// The steps of cardResponse in their order: the damage, then the card's own action. A victim
// that the blow leaves at 0 hit points is taken off the board by its reaction before the
// knock-back would land (both wait the same time, the reaction started first), so it goes nowhere.
CardOutcome Player::previewCard(const Card& card, const GridList& cells) {
    CardOutcome outcome;
    for (const engine::Ref<Grid>& ref : cells) {
        Grid* cell = ref.get();
        if (!cell) {
            continue;
        }
        if (Player* hurt = hurtOn(*cell)) {
            FighterOutcome& entry = outcomeOf(outcome, *hurt);
            entry.hpAfter = hurt->hpAfterDamage(card.attack, entry.hpAfter);
        }
        Player* victim = fighterOn(cell);
        if (card.card == CardEnum::Slip && victim == this) {
            outcome.momentumGained += 1;
            continue;
        }
        if (Grid* destination = travelDestination(card, *cell)) {
            outcomeOf(outcome, *this).movesTo = destination;
        }
        if (card.card == CardEnum::XueYao && victim) {
            FighterOutcome& entry = outcomeOf(outcome, *victim);
            entry.hpAfter = victim->hpAfterHealing(10, entry.hpAfter);
        }
        KnockBack knock = knockBackOf(card.card);
        if (knock != KnockBack::none && victim) {
            FighterOutcome& entry = outcomeOf(outcome, *victim);
            if (entry.hpAfter > 0) {
                for (Grid* landing : knockBackLandings(*cell, knock == KnockBack::oneOrTwoCells)) {
                    entry.landings.push_back(landing);
                }
            }
        }
    }
    return outcome;
}
