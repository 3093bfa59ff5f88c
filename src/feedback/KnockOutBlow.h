#pragma once

#include "engine/math/Vector3.h"

namespace engine {
class RagdollUtility;
}

// Where the blows land on the fighters' figures, in units above their feet.
constexpr float ChestHeight = 1.3f;
constexpr float HeadHeight = 1.6f;

// The blow that fells a fighter, the same in every game: it travels from the attacker through
// the victim (both given by where they stand), a little upwards, and lands `strength` newton
// seconds on the front of the limb `height` above the victim's feet. The ragdoll keeps it until
// the body goes limp. Two fighters on one spot give no blow: it would have no direction.
void aimBlow(engine::RagdollUtility& ragdoll, engine::Vector3 victim, engine::Vector3 attacker,
             float strength, float height);
