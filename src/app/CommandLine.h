#pragma once

#include "engine/input/InputScript.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    std::string scene;
    bool headless = false;
    // The computer plays the tactics game through the input path (a headless run does so anyway,
    // unless an input script drives it or a screenshot is asked for).
    bool autoplay = false;
    std::optional<std::int64_t> frames;
    std::optional<std::uint32_t> seed;
    double dt = 1.0 / 60.0;
    std::filesystem::path dataDir;
    // Whether --data-dir named it: a headless run otherwise keeps its saves in a throwaway
    // directory, so a demo never touches the player's own.
    bool dataDirGiven = false;
    // The debug keys of the games (add an enemy, arrows) work only when asked for.
    bool debugKeys = false;
    std::optional<std::filesystem::path> trace;
    std::optional<engine::InputScript> inputScript;
    std::optional<std::string> analyticsUrl;
    // A PNG of frame `atFrame` (from 1), written to this file; the run then ends unless --frames
    // asks for more.
    std::optional<std::filesystem::path> screenshot;
    std::int64_t atFrame = 1;
    // How a window draws: "software" or "gl"; empty: whichever draws faster here, measured as the
    // window opens.
    std::string renderer;
};

// What parsing decided: run with the options, or stop with this exit code (after --help, or
// after one error line on stderr for bad input).
struct ParseResult {
    std::optional<Options> options;
    int exitCode = 0;
};

ParseResult parseCommandLine(const std::vector<std::string>& arguments, const std::vector<std::string>& sceneNames,
                             const std::string& defaultScene);

// The data directory when --data-dir is not given: under the user's XDG data directory. When that
// one cannot be written the game still plays, keeping its saves in memory for the run; a
// directory given with --data-dir must be usable.
std::filesystem::path defaultDataDirectory();

} // namespace app
