#pragma once

#include "backend/sdl/FramePacer.h"
#include "backend/sdl/FramePainter.h"
#include "backend/sdl/InputTranslator.h"
#include "backend/sdl/Screenshot.h"
#include "backend/sdl/Video.h"
#include "engine/platform/Backend.h"

#include <memory>
#include <optional>
#include <string>

namespace backend::sdl {
class MixerOutput;
}

namespace backend {

struct SdlSettings {
    sdl::WindowSettings window{};
    // While the window has lost focus the game is held: no frame runs, so no game time passes.
    bool pauseWhenUnfocused = true;
    std::optional<sdl::ScreenshotRequest> screenshot{};
};

// Plays in a window: the frames are paced at the game's target rate (60 when it sets none),
// drawn with SDL's renderer and heard through SDL2_mixer, with the mouse, touches and keys as
// input. F11 toggles fullscreen (as engine::Screen::setFullScreen does), Ctrl+Q and the window's close button end the run, engine::Screen
// follows the window's size, and the mouse cursor shows as the game's Screen::setCursorVisible
// says. While the window has lost focus the game is held and told so (Application::isFocused).
class SdlBackend final : public engine::Backend {
public:
    // Opens the window and the sound for `runtime`; null, with the reason, when no window opens.
    // Without a sound device the game plays silently.
    static std::unique_ptr<SdlBackend> open(engine::Runtime& runtime, SdlSettings settings, std::string* why);
    ~SdlBackend() override;

    bool pumpEvents(engine::Runtime& runtime) override;
    double nextFrameDelta(engine::Runtime& runtime) override;
    void draw(engine::Runtime& runtime) override;
    void frameDone(engine::Runtime& runtime) override;

    bool accelerated() const { return window_->accelerated(); }
    SDL_Window* window() const { return window_->window(); }
    sdl::Window& sdlWindow() const { return *window_; }
    bool held() const { return held_; }
    const sdl::Screenshotter& screenshot() const { return screenshot_; }
    const sdl::FramePainter& painter() const { return *painter_; }

private:
    SdlBackend(SdlSettings settings, std::unique_ptr<sdl::VideoSubsystem> video,
               std::unique_ptr<sdl::Window> window);

    // False once the player has asked to close the game.
    bool handle(const SDL_Event& event, engine::Runtime& runtime);
    bool handleWindow(const SDL_WindowEvent& event, engine::Runtime& runtime);
    void hold(engine::Runtime& runtime);
    void repaintHeldFrame(engine::Runtime& runtime);
    void release();
    void followWindowSize(engine::Runtime& runtime);
    void followFullScreenChoice(engine::Runtime& runtime);
    sdl::MixerOutput* mixer() const;
    sdl::ScreenMapping mapping() const;

    SdlSettings settings_;
    std::unique_ptr<sdl::VideoSubsystem> video_;
    std::unique_ptr<sdl::Window> window_;
    std::unique_ptr<sdl::FramePainter> painter_;
    sdl::MixerOutput* mixer_ = nullptr; // owned by the runtime's AudioSystem
    sdl::InputTranslator input_;
    sdl::FramePacer pacer_;
    sdl::Screenshotter screenshot_;
    bool held_ = false;
    bool cursorShown_ = true;
    bool fullScreenApplied_ = false;
};

// Runs headless on a fixed step like HeadlessBackend and draws only the frame of the requested
// screenshot, with SDL's software renderer into memory: no display and no video driver needed.
class OffscreenBackend final : public engine::Backend {
public:
    OffscreenBackend(double step, sdl::ScreenshotRequest screenshot)
        : step_(step), screenshot_(std::move(screenshot)) {}

    bool pumpEvents(engine::Runtime&) override { return true; }
    double nextFrameDelta(engine::Runtime&) override { return step_; }
    void draw(engine::Runtime& runtime) override;

    const sdl::Screenshotter& screenshot() const { return screenshot_; }

private:
    double step_;
    sdl::Screenshotter screenshot_;
};

} // namespace backend
