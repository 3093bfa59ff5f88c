#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

// brawl simulate: every level of a range played `runs` times by the computer, headless.
struct SimulateOptions {
    int firstLevel = 1;
    int lastLevel = 2;
    int runs = 100;
    std::uint32_t seed = 1;
    std::optional<std::filesystem::path> csv;
    std::optional<std::filesystem::path> plot;
    // Worker processes; one plays every run itself.
    int jobs = 1;
};

// A plot has a row for each level, up to this many.
inline constexpr int MostPlottedLevels = 12;

struct SimulateParse {
    std::optional<SimulateOptions> options;
    int exitCode = 0;
};

// The arguments after "simulate". Bad input gets one line on stderr and exit code 2; --help
// prints the options and exit code 0.
SimulateParse parseSimulateCommand(const std::vector<std::string>& arguments);

} // namespace app
