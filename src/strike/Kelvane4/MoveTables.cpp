/*
 * Holds this variant's attack and reaction rows and finds them by name. The attack's name links
 * the two tables: the attacker's timing is read from one and the victim's answer from the other.
 */
#include "strike/Kelvane4/MoveTables.h"

#include "feedback/KnockOutBlow.h"

namespace Kelvane4 {
namespace {

constexpr AttackTiming Attacks[] = {
    {"throwingKnife", 0.2f},
    {"frontKick", 0.25f},
    {"dashAndFrontKick", 0.45f},
    {"grabHead_left", 0.5f},
    {"dash", 0.0f, true},
};

// attack, reaction after, blood after, blood, faces attacker, trigger, knock-back, sound after,
// death delay, blow, struck at
constexpr HitReaction Reactions[] = {
    {"dashAndFrontKick", 0.4f, 0.4f, true, false, "hitByFrontKick", true, 0.0f, 0.2f, 70.0f, ChestHeight},
    {"frontKick", 0.25f, 0.25f, true, false, "hitByFrontKick", true, 0.0f, 0.2f, 55.0f, ChestHeight},
    {"throwingKnife", 0.2f, 0.15f, true, false, "hitByFrontKick", true, 0.0f, 0.1f, 35.0f, ChestHeight},
    {"grabHead_left", 0.0f, 0.0f, false, true, "hitByGrabHead_left", false, 0.6f, 0.8f, 55.0f, HeadHeight},
};

// The member pointer picks the column to compare, so one search serves both row types. The first
// match wins, and the result points into the table itself.
template <class Row, class Key>
const Row* find(std::span<const Row> rows, Key key, std::string_view Row::*field) {
    for (const Row& row : rows) {
        if (row.*field == key) {
            return &row;
        }
    }
    return nullptr;
}

} // namespace

const AttackTiming* MoveTables::attack(std::string_view name) const {
    return find(attacks, name, &AttackTiming::name);
}

// "dash" has a timing but no row here, so asking for its reaction gives null.
const HitReaction* MoveTables::reaction(std::string_view name) const {
    return find(reactions, name, &HitReaction::attack);
}

const MoveTables& kelvane4Moves() {
    // The spans do not own their rows; they stay valid because both arrays last for the whole
    // program.
    static const MoveTables moves{Attacks, Reactions};
    return moves;
}

} // namespace Kelvane4
