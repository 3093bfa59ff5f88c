#pragma once

#include "app/SimulateCommand.h"
#include "scenes/tactics/demo/AutoPlayer.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace app {

// One run of the simulation: the level, the run's number among its runs (from 0), its seed and
// how the computer's game went.
struct SimulatedRun {
    int level = 0;
    int run = 0;
    std::uint32_t seed = 0;
    AutoPlayer::LevelResult result;
};

// The seed of one run, drawn from the simulation's seed: the same for a run however the runs are
// shared out.
std::uint32_t runSeed(std::uint32_t seed, int level, int run);

// The kinds of card of the starting deck, in deck order, with their names.
const std::vector<std::pair<CardEnum, std::string>>& deckCards();

// Plays every run of every level, shared out over `options.jobs` worker processes, each run in a
// runtime of its own; returned by level, then run. Throws std::runtime_error when a worker fails.
std::vector<SimulatedRun> simulate(const SimulateOptions& options);

} // namespace app
