#pragma once

#include "app/Simulation.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

// Draws, for each level, how many finished runs took each number of turns (won and lost apart)
// and how many ended with how many hit points left, with the runtime's own drawing, into a PNG;
// returns what went wrong, if anything.
std::optional<std::string> drawSimulationPlot(const SimulateOptions& options,
                                              const std::vector<SimulatedRun>& runs,
                                              const std::filesystem::path& file);

} // namespace app
