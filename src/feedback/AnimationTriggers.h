#pragma once

#include <string>

namespace engine {
class Animator;
}

// The fighters' animation convention, the same in every game: a move's trigger is played from the
// idle pose, so a body caught in another state is first sent back to it with "forceIdle".
void playFromIdle(engine::Animator& animator, const std::string& trigger);
