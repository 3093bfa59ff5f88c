#pragma once

#include "backend/SdlModule.h"
#include "backend/sdl/SdlHandles.h"

#include <memory>
#include <optional>
#include <string>

namespace backend::sdl {

// SDL's video subsystem, started for as long as this lives.
class VideoSubsystem {
public:
    // Nothing, with the reason, when SDL cannot start a video driver.
    static std::unique_ptr<VideoSubsystem> start(std::string* why);
    ~VideoSubsystem();
    VideoSubsystem(const VideoSubsystem&) = delete;
    VideoSubsystem& operator=(const VideoSubsystem&) = delete;

private:
    VideoSubsystem() = default;
};

struct WindowSettings {
    const char* title = "brawl";
    int width = 1280;
    int height = 720;
    bool hidden = false;
    // A desktop smaller than the asked size on either side gets a window of its own usable size
    // instead, so the whole picture is in view from the first frame.
    bool fitDesktop = false;
    // Gl draws with SDL's accelerated renderer (OpenGL, also on a software GL) and falls back to
    // its software renderer where SDL offers none.
    RendererChoice renderer = RendererChoice::Gl;
};

// The size a window of `asked` gets on a desktop whose usable area is `desktop` (empty when
// unknown): the asked size when it fits, else the whole usable area.
SDL_Point windowSizeFor(SDL_Point asked, SDL_Rect desktop);

// A resizable window and the renderer that draws into it. Needs a started VideoSubsystem.
class Window {
public:
    static std::unique_ptr<Window> open(const WindowSettings& settings, std::string* why);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* window() const { return window_.get(); }
    SDL_Renderer* renderer() const { return renderer_.get(); }
    bool accelerated() const { return accelerated_; }
    // What the test pictures took to draw when the renderer was chosen by measuring, in ms per
    // frame; nothing for a renderer that was not tried.
    std::optional<double> softwareTrialMs() const { return softwareTrialMs_; }
    std::optional<double> glTrialMs() const { return glTrialMs_; }
    // Drawing pixels, and the window's own size in points (mouse positions come in points).
    int pixelWidth() const;
    int pixelHeight() const;
    int pointWidth() const;
    int pointHeight() const;
    // Between filling the whole display and the window it was before.
    void toggleFullscreen();
    bool fillsDisplay() const;

private:
    Window(WindowHandle window, RendererHandle renderer, bool accelerated);
    void chooseFasterRenderer(int width, int height);

    WindowHandle window_;
    RendererHandle renderer_;
    bool accelerated_;
    std::optional<double> softwareTrialMs_;
    std::optional<double> glTrialMs_;
    // The windowed place and size to go back to, while the window fills the display.
    std::optional<SDL_Rect> restore_;
};

// A software renderer drawing into a picture in memory: no display, no video driver.
class SoftwareTarget {
public:
    static std::unique_ptr<SoftwareTarget> make(int width, int height, std::string* why);
    SDL_Renderer* renderer() const { return renderer_.get(); }

private:
    SoftwareTarget(SurfaceHandle surface, RendererHandle renderer)
        : surface_(std::move(surface)), renderer_(std::move(renderer)) {}

    SurfaceHandle surface_;
    RendererHandle renderer_; // draws into surface_, so it goes first
};

} // namespace backend::sdl
