#include "backend/sdl/Video.h"

#include "backend/sdl/LeakScope.h"
#include "backend/sdl/RendererTrial.h"

#include <string>

namespace backend::sdl {
namespace {

void fail(std::string* why, const std::string& what) {
    if (why) {
        *why = what + ": " + SDL_GetError();
    }
}

// The GL driver sets up its drawing state on the first draw: let that happen here, among the
// driver's other allocations, with an invisible triangle.
void primeDriver(SDL_Renderer* renderer) {
    const SDL_Vertex nothing[3] = {
        {{0, 0}, {0, 0, 0, 0}, {0, 0}}, {{1, 0}, {0, 0, 0, 0}, {0, 0}}, {{0, 1}, {0, 0, 0, 0}, {0, 0}}};
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer, nullptr, nothing, 3, nullptr, 0);
    SDL_RenderFlush(renderer);
}

// The renderer asked for (accelerated, else software), ready to draw; null when SDL cannot make it.
RendererHandle makeRenderer(SDL_Window* window, bool accelerated) {
    RendererHandle renderer(
        SDL_CreateRenderer(window, -1, accelerated ? SDL_RENDERER_ACCELERATED : SDL_RENDERER_SOFTWARE));
    if (renderer && accelerated) {
        primeDriver(renderer.get());
    }
    return renderer;
}

} // namespace

std::unique_ptr<VideoSubsystem> VideoSubsystem::start(std::string* why) {
    // The software renderer draws into the window's own surface: routing that through OpenGL
    // would load a GL driver for nothing.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Left to itself SDL tries every driver in turn: one that cannot reach its display makes it
    // warn about XDG_RUNTIME_DIR and fall back to drawing offscreen, where nobody sees the game.
    bool driverNamed = environmentSet("SDL_VIDEODRIVER");
    if (!driverNamed && !InBrowser && !environmentSet("WAYLAND_DISPLAY")) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, environmentSet("DISPLAY") ? "x11" : "offscreen");
    }
    ForeignAllocations driver;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        fail(why, "cannot start SDL's video");
        return nullptr;
    }
    std::string chosen = SDL_GetCurrentVideoDriver();
    if (displayAvailable() && !driverNamed && (chosen == "offscreen" || chosen == "dummy")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        if (why) {
            *why = "cannot reach the display";
        }
        return nullptr;
    }
    return std::unique_ptr<VideoSubsystem>(new VideoSubsystem());
}

VideoSubsystem::~VideoSubsystem() {
    ForeignAllocations driver;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

SDL_Point windowSizeFor(SDL_Point asked, SDL_Rect desktop) {
    bool known = desktop.w > 0 && desktop.h > 0;
    if (!known || (asked.x <= desktop.w && asked.y <= desktop.h)) {
        return asked;
    }
    return {desktop.w, desktop.h};
}

std::unique_ptr<Window> Window::open(const WindowSettings& settings, std::string* why) {
    ForeignAllocations driver;
    Uint32 flags = SDL_WINDOW_RESIZABLE | (settings.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    if (InBrowser) {
        // A phone's screen has two or three pixels to the page's point: draw at its own pixels.
        flags |= SDL_WINDOW_ALLOW_HIGHDPI;
    }
    SDL_Point size{settings.width, settings.height};
    SDL_Rect desktop{};
    if (settings.fitDesktop && SDL_GetDisplayUsableBounds(0, &desktop) == 0) {
        size = windowSizeFor(size, desktop);
    }
    WindowHandle window(SDL_CreateWindow(settings.title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                         size.y, flags));
    if (!window) {
        fail(why, "cannot open a window");
        return nullptr;
    }
    RendererChoice choice = settings.renderer;
    if (InBrowser && choice == RendererChoice::Faster) {
        // A canvas keeps the first kind of drawing context it is given: once the software
        // renderer has drawn into it, WebGL cannot be had, so a page cannot try both.
        choice = RendererChoice::Gl;
    }
    bool accelerated = choice == RendererChoice::Gl;
    RendererHandle renderer = makeRenderer(window.get(), accelerated);
    if (!renderer && accelerated) {
        accelerated = false;
        renderer = makeRenderer(window.get(), false);
    }
    if (!renderer) {
        fail(why, "cannot draw into the window");
        return nullptr;
    }
    std::unique_ptr<Window> opened(new Window(std::move(window), std::move(renderer), accelerated));
    if (choice == RendererChoice::Faster) {
        opened->chooseFasterRenderer(size.x, size.y);
    }
    return opened;
}

// Tries the software renderer, then OpenGL, on a test picture the size of the window, and keeps
// the faster; the software one when OpenGL cannot be had.
void Window::chooseFasterRenderer(int width, int height) {
    constexpr SDL_Color Black{0, 0, 0, 255};
    softwareTrialMs_ = timeTrialPicture(renderer_.get(), width, height, Black);
    renderer_.reset();
    RendererHandle gl = makeRenderer(window_.get(), true);
    if (gl) {
        glTrialMs_ = timeTrialPicture(gl.get(), width, height, Black);
        if (*glTrialMs_ < *softwareTrialMs_) {
            renderer_ = std::move(gl);
            accelerated_ = true;
            return;
        }
        gl.reset();
    }
    renderer_ = makeRenderer(window_.get(), false);
}

Window::Window(WindowHandle window, RendererHandle renderer, bool accelerated)
    : window_(std::move(window)), renderer_(std::move(renderer)), accelerated_(accelerated) {}

Window::~Window() {
    ForeignAllocations driver;
    renderer_.reset();
    window_.reset();
}

int Window::pixelWidth() const {
    int width = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, nullptr);
    return width;
}

int Window::pixelHeight() const {
    int height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), nullptr, &height);
    return height;
}

int Window::pointWidth() const {
    int width = 0;
    SDL_GetWindowSize(window_.get(), &width, nullptr);
    return width;
}

int Window::pointHeight() const {
    int height = 0;
    SDL_GetWindowSize(window_.get(), nullptr, &height);
    return height;
}

// The window itself is moved and sized over the whole display, borderless, rather than asked to
// go fullscreen: a desktop without a window manager leaves a fullscreen window where it was while
// its drawing size already reads as the display's, which crops the picture.
void Window::toggleFullscreen() {
    SDL_Window* window = window_.get();
#ifdef __EMSCRIPTEN__
    // In the browser a page cannot move its canvas over the display: the browser shows the
    // canvas alone instead, once it allows it (at the next touch, click or key).
    if (!restore_) {
        restore_ = SDL_Rect{};
        SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else {
        restore_.reset();
        SDL_SetWindowFullscreen(window, 0);
    }
#else
    if (!restore_) {
        SDL_Rect windowed{};
        SDL_GetWindowPosition(window, &windowed.x, &windowed.y);
        SDL_GetWindowSize(window, &windowed.w, &windowed.h);
        SDL_Rect display{};
        if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &display) != 0) {
            return;
        }
        restore_ = windowed;
        SDL_SetWindowBordered(window, SDL_FALSE);
        SDL_SetWindowPosition(window, display.x, display.y);
        SDL_SetWindowSize(window, display.w, display.h);
    } else {
        SDL_SetWindowBordered(window, SDL_TRUE);
        SDL_SetWindowSize(window, restore_->w, restore_->h);
        SDL_SetWindowPosition(window, restore_->x, restore_->y);
        restore_.reset();
    }
#endif
}

bool Window::fillsDisplay() const { return restore_.has_value(); }

std::unique_ptr<SoftwareTarget> SoftwareTarget::make(int width, int height, std::string* why) {
    SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        fail(why, "cannot make a picture to draw into");
        return nullptr;
    }
    RendererHandle renderer(SDL_CreateSoftwareRenderer(surface.get()));
    if (!renderer) {
        fail(why, "cannot draw into a picture");
        return nullptr;
    }
    return std::unique_ptr<SoftwareTarget>(new SoftwareTarget(std::move(surface), std::move(renderer)));
}

} // namespace backend::sdl
