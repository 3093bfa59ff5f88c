#pragma once

#include <memory>

namespace engine {
class AnimatorController;
}

namespace scenes::tactics {

// The state machine every fighter plays: "idle" on its base layer, a state for each attack and
// hit trigger of the card moves (named like its trigger) that returns to idle when done,
// "forceIdle" from any state back to idle, and "died", which lays the body down and stays.
// Made once and shared.
std::shared_ptr<const engine::AnimatorController> fighterController();

} // namespace scenes::tactics
