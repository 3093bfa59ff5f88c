/*
 * Looks for signs of sound output in turn: the variables captured by current(), then sound server
 * sockets, then the sound card list. The first sign found leaves the choice to SDL.
 */
#include "backend/sdl/AudioDriver.h"

#include <cstdlib>
#include <fstream>

namespace backend::sdl {
namespace {

// getenv returns null for an unset variable, and a std::string must not be built from null.
std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool hasSoundCard(const std::filesystem::path& cards) {
    std::ifstream in(cards);
    std::string line;
    // A file that is missing or cannot be opened yields no lines, so it counts as no card.
    while (std::getline(in, line)) {
        if (!line.empty() && line.find("no soundcards") == std::string::npos) {
            return true;
        }
    }
    return false;
}

} // namespace

AudioEnvironment AudioEnvironment::current() {
    AudioEnvironment environment;
    environment.driverVariable = variable("SDL_AUDIODRIVER");
    environment.pulseServer = variable("PULSE_SERVER");
    environment.runtimeDirectory = variable("XDG_RUNTIME_DIR");
    return environment;
}

std::string audioDriverFor(const AudioEnvironment& environment) {
#ifdef __EMSCRIPTEN__
    // The browser always has Web Audio, SDL's driver there.
    (void)environment;
    return "";
#endif
    if (!environment.driverVariable.empty() || !environment.pulseServer.empty()) {
        return "";
    }
    // With an error_code, exists() reports failure instead of throwing, and a path that cannot be
    // checked counts as absent.
    std::error_code error;
    const std::filesystem::path& sockets = environment.runtimeDirectory;
    if (!sockets.empty() && (std::filesystem::exists(sockets / "pulse" / "native", error) ||
                             std::filesystem::exists(sockets / "pipewire-0", error))) {
        return "";
    }
    return hasSoundCard(environment.alsaCards) ? "" : "dummy";
}

} // namespace backend::sdl
