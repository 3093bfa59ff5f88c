#pragma once

#include <memory>

namespace engine {
class AnimatorController;
}

namespace scenes::throwing {

// The thrower's state machine: "idle", and "throw" on the trigger "fire", whose clip calls "Fire"
// at the moment the stone leaves the hand and then returns to idle. The float "horizontal" (the
// sideways offset of the aim) turns the body; see ThrowerTurn.
std::shared_ptr<const engine::AnimatorController> throwerController();
// A target's state machine: a restless "idle" sway until the ragdoll takes over.
std::shared_ptr<const engine::AnimatorController> targetController();

} // namespace scenes::throwing
