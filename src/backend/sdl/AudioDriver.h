#pragma once

#include <filesystem>
#include <string>

namespace backend::sdl {

// What decides whether a sound device is there, read from the environment and the system.
struct AudioEnvironment {
    std::string driverVariable{};             // SDL_AUDIODRIVER: the user's own choice
    std::string pulseServer{};                // PULSE_SERVER
    std::filesystem::path runtimeDirectory{}; // XDG_RUNTIME_DIR, where sound servers put their sockets
    std::filesystem::path alsaCards = "/proc/asound/cards";

    static AudioEnvironment current();
};

// The audio driver to ask SDL for: empty leaves SDL its own choice (the user named one, or a sound
// server or a sound card is there); otherwise "dummy", which plays silently. Without a device
// SDL's default ALSA driver fails after a screenful of errors.
std::string audioDriverFor(const AudioEnvironment& environment);

} // namespace backend::sdl
