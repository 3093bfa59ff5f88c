#pragma once

#include <span>
#include <string_view>

namespace Kelvane4 {

// One attack a fighter can play: its name (also its animation trigger) and the seconds from its
// start to the blow, when the hit-stop begins. A move that is only an animation has no blow.
struct AttackTiming {
    std::string_view name;
    float impactDelay = 0.0f;
    bool animationOnly = false;
};

// How a struck fighter answers one attack, all in seconds of scaled time from the attack's start:
// its reaction (the trigger, a knock-back of 0.8 units over 0.3 s or none, the sound "hit", then
// the hit-point check, whose death delay is how long the body stays up), the blood, which
// sprays at its own time unless the blow draws none, and the blow its ragdoll takes as it goes
// limp.
struct HitReaction {
    std::string_view attack;
    float reactionAfter = 0.0f;
    float bloodAfter = 0.0f;
    bool blood = true;
    bool facesAttacker = false; // turns to look at the attacker as it is struck
    std::string_view trigger;
    bool knockBack = true;
    float soundAfter = 0.0f; // after the reaction starts
    float deathDelay = 0.0f;
    float blow = 0.0f;     // newton seconds on the limb struck, from the attacker through the victim
    float struckAt = 0.0f; // height of that limb above the victim's feet
};

// The timings that set a variant's fighters apart.
struct MoveTables {
    std::span<const AttackTiming> attacks;
    std::span<const HitReaction> reactions;

    // Null for a name the variant has no such move or answer for.
    const AttackTiming* attack(std::string_view name) const;
    const HitReaction* reaction(std::string_view attack) const;
};

// The front kick, the dash-and-kick, the thrown knife and the head grab of this variant.
const MoveTables& kelvane4Moves();

} // namespace Kelvane4
