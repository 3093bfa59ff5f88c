#include "strike/Kelvane3/Player.h"

namespace Kelvane3 {
namespace {

// Variant 2's reactions, but the knife's victim goes down with no delay.
constexpr Kelvane4::HitReaction Reactions[] = {
    {"dashAndFrontKick", 0.4f, 0.4f, true, false, "hitByFrontKick", true, 0.0f, 0.2f},
    {"frontKick", 0.2f, 0.15f, true, false, "hitByFrontKick", false, 0.0f, 0.0f},
    {"throwingKnife", 0.2f, 0.15f, true, false, "hitByFrontKick", true, 0.0f, 0.0f},
    {"dashAndGrabHead_left", 0.2f, 0.0f, false, true, "hitByGrabHead_left", false, 0.0f, 0.0f},
};

} // namespace

const Kelvane4::MoveTables& Player::moves() const {
    static const Kelvane4::MoveTables moves{Kelvane2::kelvane2Moves().attacks, Reactions};
    return moves;
}

} // namespace Kelvane3
