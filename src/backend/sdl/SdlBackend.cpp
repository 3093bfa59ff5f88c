#include "backend/sdl/SdlBackend.h"

#include "backend/sdl/MixerOutput.h"
#include "engine/Runtime.h"
#include "engine/audio/AudioSystem.h"
#include "engine/platform/Application.h"
#include "engine/platform/Trace.h"
#include "engine/time/Clock.h"

namespace backend {
namespace {

// While held, the backend looks for the focus coming back this often.
constexpr int HeldWaitMs = 100;

// Which renderer draws, and what the test pictures took when it was chosen by measuring (-1 for
// one that was not tried).
void traceRendererChoice(const sdl::Window& window) {
    engine::Trace::record("renderer", {{"name", window.accelerated() ? "gl" : "software"},
                                       {"software_trial_ms", window.softwareTrialMs().value_or(-1.0)},
                                       {"gl_trial_ms", window.glTrialMs().value_or(-1.0)}});
}

} // namespace

std::unique_ptr<SdlBackend> SdlBackend::open(engine::Runtime& runtime, SdlSettings settings,
                                             std::string* why) {
    auto video = sdl::VideoSubsystem::start(why);
    if (!video) {
        return nullptr;
    }
    auto window = sdl::Window::open(settings.window, why);
    if (!window) {
        return nullptr;
    }
    traceRendererChoice(*window);
    std::unique_ptr<SdlBackend> backend(
        new SdlBackend(std::move(settings), std::move(video), std::move(window)));
    backend->followWindowSize(runtime);
    if (std::unique_ptr<sdl::MixerOutput> mixer = sdl::MixerOutput::open()) {
        backend->mixer_ = mixer.get();
        engine::AudioSystem::current().setOutput(std::move(mixer));
    }
    return backend;
}

SdlBackend::SdlBackend(SdlSettings settings, std::unique_ptr<sdl::VideoSubsystem> video,
                       std::unique_ptr<sdl::Window> window)
    : settings_(std::move(settings)), video_(std::move(video)), window_(std::move(window)),
      painter_(std::make_unique<sdl::FramePainter>(window_->renderer())), screenshot_(settings_.screenshot) {}

SdlBackend::~SdlBackend() {
    if (mixer() && engine::Runtime::exists()) {
        engine::AudioSystem::current().setOutput(nullptr);
    }
}

sdl::MixerOutput* SdlBackend::mixer() const {
    // The game may have put another output in its place.
    bool stillOurs =
        mixer_ && engine::Runtime::exists() && &engine::AudioSystem::current().output() == mixer_;
    return stillOurs ? mixer_ : nullptr;
}

sdl::ScreenMapping SdlBackend::mapping() const {
    return {window_->pointWidth(), window_->pointHeight(), window_->pixelWidth(), window_->pixelHeight()};
}

void SdlBackend::followWindowSize(engine::Runtime& runtime) {
    int width = window_->pixelWidth();
    int height = window_->pixelHeight();
    if (width > 0 && height > 0) {
        runtime.application().screenWidth = width;
        runtime.application().screenHeight = height;
    }
}

bool SdlBackend::pumpEvents(engine::Runtime& runtime) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (!handle(event, runtime)) {
            return false;
        }
    }
    while (held_) {
        if (SDL_WaitEventTimeout(&event, HeldWaitMs) && !handle(event, runtime)) {
            return false;
        }
    }
    followFullScreenChoice(runtime);
    // Read every frame: a fullscreen switch or a desktop's resize can change the drawing size
    // before, after or without the event that tells of it.
    followWindowSize(runtime);
    return true;
}

// Only a change of the game's choice moves the window, so the window is never fought over.
void SdlBackend::followFullScreenChoice(engine::Runtime& runtime) {
    const bool wanted = runtime.application().fullScreen;
    if (wanted != fullScreenApplied_) {
        if (window_->fillsDisplay() != wanted) {
            window_->toggleFullscreen();
        }
        fullScreenApplied_ = wanted;
    }
}

bool SdlBackend::handle(const SDL_Event& event, engine::Runtime& runtime) {
    switch (event.type) {
    case SDL_QUIT:
        return false;
    case SDL_WINDOWEVENT:
        return handleWindow(event.window, runtime);
    case SDL_KEYDOWN:
        if (event.key.keysym.sym == SDLK_q && (event.key.keysym.mod & KMOD_CTRL)) {
            return false; // the desktop's quit key; the game never sees it as a Q
        }
        if (event.key.keysym.sym == SDLK_F11 && event.key.repeat == 0) {
            engine::Screen::setFullScreen(!runtime.application().fullScreen);
        }
        break;
    default:
        break;
    }
    input_.handle(event, mapping(), runtime.input());
    return true;
}

bool SdlBackend::handleWindow(const SDL_WindowEvent& event, engine::Runtime& runtime) {
    switch (event.event) {
    case SDL_WINDOWEVENT_CLOSE:
        return false;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        followWindowSize(runtime);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        input_.cancelAll(runtime.input());
        if (settings_.pauseWhenUnfocused) {
            hold(runtime);
        }
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        release();
        break;
    case SDL_WINDOWEVENT_EXPOSED:
        if (held_) {
            repaintHeldFrame(runtime);
        }
        break;
    default:
        break;
    }
    return true;
}

void SdlBackend::hold(engine::Runtime& runtime) {
    held_ = true;
    if (sdl::MixerOutput* output = mixer()) {
        output->holdAll();
    }
    // The game hears of it at once and may show so ("Paused") over the frozen frame.
    engine::Application::setFocused(false);
    repaintHeldFrame(runtime);
}

// Nothing runs while held, so the last frame is drawn again, with what the focus change showed.
void SdlBackend::repaintHeldFrame(engine::Runtime& runtime) {
    painter_->paint(runtime);
    SDL_RenderPresent(window_->renderer());
}

void SdlBackend::release() {
    engine::Application::setFocused(true);
    if (!held_) {
        return;
    }
    held_ = false;
    pacer_.restart();
    if (sdl::MixerOutput* output = mixer()) {
        output->releaseAll();
    }
}

double SdlBackend::nextFrameDelta(engine::Runtime& runtime) {
    return pacer_.nextFrame(runtime.application().targetFrameRate);
}

void SdlBackend::draw(engine::Runtime& runtime) {
    bool cursorVisible = runtime.application().cursorVisible;
    if (cursorVisible != cursorShown_) {
        SDL_ShowCursor(cursorVisible ? SDL_ENABLE : SDL_DISABLE);
        cursorShown_ = cursorVisible;
    }
    painter_->paint(runtime);
}

void SdlBackend::frameDone(engine::Runtime& runtime) {
    if (screenshot_.due(runtime.clock().frameCount())) {
        screenshot_.take(window_->renderer());
    }
    SDL_RenderPresent(window_->renderer());
}

void OffscreenBackend::draw(engine::Runtime& runtime) {
    if (!screenshot_.due(runtime.clock().frameCount())) {
        return;
    }
    std::string why;
    auto target = sdl::SoftwareTarget::make(runtime.application().screenWidth,
                                            runtime.application().screenHeight, &why);
    if (!target) {
        screenshot_.fail(why);
        return;
    }
    sdl::FramePainter painter(target->renderer());
    painter.paint(runtime);
    screenshot_.take(target->renderer());
}

} // namespace backend
