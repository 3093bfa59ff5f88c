#pragma once

#include "app/Simulation.h"

#include <string>
#include <vector>

namespace app {

// A table per level: how often it was won, lost or left unfinished, the turns a finished run
// took and the hit points left at its end, and the cards played by kind, in total and per run.
std::string simulationTables(const SimulateOptions& options, const std::vector<SimulatedRun>& runs);

// One line per run after a header: level, run, seed, outcome, turns, hit points left and the
// cards played of each kind.
std::string simulationCsv(const std::vector<SimulatedRun>& runs);

} // namespace app
