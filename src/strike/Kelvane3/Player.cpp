#include "strike/Kelvane3/Player.h"

#include <vector>

namespace Kelvane3 {
namespace {

// Variant 2's reactions, but the knife's victim goes down with no delay.
std::vector<Kelvane4::HitReaction> reactions() {
    const auto& theirs = Kelvane2::kelvane2Moves().reactions;
    std::vector<Kelvane4::HitReaction> ours(theirs.begin(), theirs.end());
    for (Kelvane4::HitReaction& reaction : ours) {
        if (reaction.attack == "throwingKnife") {
            reaction.deathDelay = 0.0f;
        }
    }
    return ours;
}

} // namespace

const Kelvane4::MoveTables& Player::moves() const {
    static const std::vector<Kelvane4::HitReaction> ours = reactions();
    static const Kelvane4::MoveTables moves{Kelvane2::kelvane2Moves().attacks, ours};
    return moves;
}

} // namespace Kelvane3
