#pragma once

#include "scenes/tactics/fighters/ClipMaker.h"

#include <memory>
#include <vector>

namespace engine {
class AnimatorController;
}

namespace scenes::tactics {

// The state machine every fighter plays: "idle" on its base layer, a state for each attack and
// hit trigger of the card moves (named like its trigger) that returns to idle when done,
// "forceIdle" from any state back to idle, and "died", which lays the body down and stays.
// Made once and shared.
std::shared_ptr<const engine::AnimatorController> fighterController();

// A new machine of the same states with more actions, each entered from idle by the trigger of its
// name and back to idle when done, and, when `run` is given, its looping state, held while the
// boolean "run" is true. From idle a trigger is taken before the run.
std::shared_ptr<const engine::AnimatorController> fighterController(const std::vector<ClipRef>& moreActions,
                                                                    const ClipRef& run);

} // namespace scenes::tactics
