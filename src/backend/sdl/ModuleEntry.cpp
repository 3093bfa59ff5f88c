// What the window and sound module hands the executable (see backend/SdlModule.h).
#include "backend/SdlModule.h"
#include "backend/sdl/SdlBackend.h"

namespace backend {
namespace {

DrawingBackend openWindow(engine::Runtime& runtime, const WindowRequest& request, std::string* why) {
    SdlSettings settings;
    // The game's window: the whole picture in view on a small desktop too.
    settings.window.fitDesktop = true;
    settings.screenshot = request.screenshot;
    settings.window.renderer = request.renderer;
#ifdef __EMSCRIPTEN__
    // The browser itself stops the frames of a hidden page; holding would block the page.
    settings.pauseWhenUnfocused = false;
#endif
    std::unique_ptr<SdlBackend> window = SdlBackend::open(runtime, std::move(settings), why);
    if (!window) {
        return {};
    }
    const sdl::Screenshotter* shot = &window->screenshot();
    return {std::move(window), [shot] { return shot->problem(); }};
}

DrawingBackend openOffscreen(double step, const sdl::ScreenshotRequest& screenshot) {
    auto offscreen = std::make_unique<OffscreenBackend>(step, screenshot);
    const sdl::Screenshotter* shot = &offscreen->screenshot();
    return {std::move(offscreen), [shot] { return shot->problem(); }};
}

constexpr SdlEntryPoints EntryPoints{openWindow, openOffscreen};

} // namespace
} // namespace backend

extern "C" const backend::SdlEntryPoints* brawl_sdl_entry_points() {
    return &backend::EntryPoints;
}
