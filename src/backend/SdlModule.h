#pragma once

#include "backend/sdl/ScreenshotRequest.h"
#include "engine/platform/Backend.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Runtime;
}

// The SDL backend (window, drawing, sound) is a module of its own, loaded the first time a window
// or a screenshot is asked for: a headless run never loads SDL and the thirty-odd libraries behind
// it, which would take most of its start-up. This header names what the module offers without
// SDL's headers; the executable exports the engine, which the module uses. Built with
// BRAWL_SDL_MODULE off, the executable links the backend and loadSdlModule loads nothing.
namespace backend {

// In the web build the one display is the page's canvas.
#ifdef __EMSCRIPTEN__
inline constexpr bool InBrowser = true;
#else
inline constexpr bool InBrowser = false;
#endif

// Whether the environment variable holds a value that is not empty.
bool environmentSet(const char* variable);

// Whether a desktop session is there to open windows on (DISPLAY or WAYLAND_DISPLAY is set).
bool displayAvailable();

// How a window draws: with SDL's software renderer, with its OpenGL one, or with whichever of the
// two draws a test picture faster as the window opens (which depends on the machine and the
// display: here the software renderer wins offscreen, OpenGL in an X window).
enum class RendererChoice { Faster, Software, Gl };

struct WindowRequest {
    std::optional<sdl::ScreenshotRequest> screenshot;
    RendererChoice renderer = RendererChoice::Faster;
};

// A backend that draws, and why its screenshot was not written (nothing when it was, or when none
// was asked for).
struct DrawingBackend {
    std::unique_ptr<engine::Backend> backend;
    std::function<std::optional<std::string>()> screenshotProblem;
};

struct SdlEntryPoints {
    // A window with sound; no backend, with the reason, when no window opens.
    DrawingBackend (*openWindow)(engine::Runtime& runtime, const WindowRequest& request, std::string* why);
    // Headless on a fixed step, drawing only the screenshot's frame, into memory.
    DrawingBackend (*openOffscreen)(double step, const sdl::ScreenshotRequest& screenshot);
};

// Loads the module beside the executable, once; nothing, with the reason, when it cannot.
const SdlEntryPoints* loadSdlModule(std::string* why);

} // namespace backend

// The module's one exported function.
extern "C" const backend::SdlEntryPoints* brawl_sdl_entry_points();
