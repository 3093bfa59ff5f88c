#pragma once

#include "scenes/tactics/demo/AutoPlayer.h"

#include <cstdint>

// One level of the tactics game played by the computer from its start to its result, headless,
// in a runtime of its own that keeps nothing (its stores live in memory): what the balance
// simulation plays again and again. The same level and seed play the same run.
namespace scenes {

struct LevelRun {
    int level = 1;
    std::uint32_t seed = 1;
    // Seconds of game time per frame, and the game time after which a level that has not ended
    // is given up on (its outcome stays "playing").
    double frameSeconds = 1.0 / 20.0;
    double gameSecondsLimit = 20.0 * 60.0;
};

// Needs no runtime of its own around it; none may be running.
AutoPlayer::LevelResult playLevelRun(const LevelRun& run);

} // namespace scenes
