/*
 * Runs a small scene through the offscreen backend and the SDL window backend, and checks
 * pictures, window size, focus, closing and the choice of renderer. The scene's quad changes
 * colour on a single frame, so the middle pixel of a screenshot tells which frame was captured.
 * Window tests open a hidden window, put events into SDL's queue and let pumpEvents or the frame
 * loop handle them, then look at the engine's Screen, Application and AudioSystem. Those are
 * shared state, so the window must be open before events are pushed and pumped before results are
 * read.
 */
#include "engine/platform/Backend.h"

#include "PaintFixture.h"
#include "backend/sdl/MixerOutput.h"
#include "backend/sdl/SdlBackend.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"
#include "engine/time/Clock.h"

#include <atomic>
#include <fstream>
#include <iterator>
#include <thread>

using namespace engine;
using testing_support::screenPixel;

namespace {

// Red on frame 3 only, blue on every other.
class ColourOfTheFrame final : public Component {
public:
    void update() override {
        auto* renderer = gameObject()->getComponent<MeshRenderer>();
        // The colour is set on every frame, so the quad turns blue again on frame 4 and a
        // screenshot one frame early or late isn't red.
        renderer->material().setColor("_Color", Time::frameCount() == 3 ? Color::red() : Color::blue());
    }
};

class Backends : public testing_support::PaintFixture {
protected:
    // The quad is centred in front of the camera, which is why the tests read the middle pixel.
    Backends() {
        camera();
        shape(PrimitiveType::Quad, {0, 0, 2}, Color::blue(), {4, 4, 1})
            ->gameObject()
            ->addComponent<ColourOfTheFrame>();
        // One folder per test: ctest runs them side by side.
        dir = std::filesystem::temp_directory_path() /
              ("brawl-screenshots-" +
               std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A picture left by an earlier run could otherwise pass for a new one, and one test
        // requires the folder to be empty at its end.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }

    // Returns null after a recorded failure when the file can't be decoded, so callers assert on
    // the result before using it. ASSERT_TRUE can't be used here because it returns from a void
    // function.
    static std::shared_ptr<Texture> readPng(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        std::string error;
        auto image = decodeImage(bytes, file.string(), &error);
        EXPECT_TRUE(image) << error;
        return image;
    }

    // Queues the event without handling it. The other fields stay zero, so a size event pushed
    // this way carries no size of its own.
    static void pushWindowEvent(SDL_Window* window, Uint8 what) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = what;
        event.window.windowID = SDL_GetWindowID(window);
        SDL_PushEvent(&event);
    }

    std::filesystem::path dir;
};

class FocusLog final : public Component {
public:
    void changed(bool focused) { heard.push_back(focused); }
    // Kept in order of arrival, so that a test can check the sequence as well as the values.
    std::vector<bool> heard;
};

// Allows for shading: the red may be darker than full, but green and blue must be nearly absent.
bool reddish(Color c) {
    return c.r > 0.4f && c.g < 0.1f && c.b < 0.1f;
}

} // namespace

TEST_F(Backends, AHeadlessScreenshotShowsTheAskedFrameDrawnOffscreen) {
    backend::OffscreenBackend offscreen(1.0 / 60.0, {dir / "shot.png", 3});
    // The run goes on two frames past the one asked for, so a picture taken at the end would show
    // blue.
    EXPECT_EQ(runFrameLoop(runtime(), offscreen, 5), 5);
    ASSERT_TRUE(offscreen.screenshot().taken()) << offscreen.screenshot().problem().value_or("");
    auto image = readPng(dir / "shot.png");
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width(), 1280);
    EXPECT_EQ(image->height(), 720);
    EXPECT_TRUE(reddish(image->pixel(640, 360)));
}

TEST_F(Backends, AScreenshotThatCannotBeWrittenLeavesNothingBehindAndSaysWhy) {
    // The parent folder doesn't exist and must not be created, as the check for an empty folder at
    // the end confirms.
    backend::OffscreenBackend unwritable(1.0 / 60.0, {dir / "missing" / "shot.png", 1});
    runFrameLoop(runtime(), unwritable, 1);
    EXPECT_FALSE(unwritable.screenshot().taken());
    EXPECT_NE(unwritable.screenshot().problem().value_or("").find("shot.png"), std::string::npos);

    // Frame 10 never comes in a run of two. The problem has to name that frame, or the user would
    // see only that a file is missing.
    backend::OffscreenBackend tooLate(1.0 / 60.0, {dir / "late.png", 10});
    runFrameLoop(runtime(), tooLate, 2);
    EXPECT_NE(tooLate.screenshot().problem().value_or("").find("frame 10"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_empty(dir));
}

TEST_F(Backends, TheWindowFollowsTheScreenPlaysSoundAndTakesScreenshots) {
    std::string why;
    backend::SdlSettings settings{.window = {.hidden = true}, .screenshot = {{dir / "window.png", 3}}};
    auto window = backend::SdlBackend::open(runtime(), settings, &why);
    ASSERT_TRUE(window) << why;
    // The cast gives null for any other kind of output, so this shows that opening the window
    // backend also connected the mixer.
    EXPECT_TRUE(dynamic_cast<backend::sdl::MixerOutput*>(&AudioSystem::current().output()));

    // The screenshot comes before the resize below, while (640, 360) is still the middle of the
    // picture.
    runFrameLoop(runtime(), *window, 4);
    ASSERT_TRUE(window->screenshot().taken()) << window->screenshot().problem().value_or("");
    auto image = readPng(dir / "window.png");
    ASSERT_TRUE(image);
    EXPECT_TRUE(reddish(image->pixel(640, 360)));

    SDL_SetWindowSize(window->window(), 640, 360);
    pushWindowEvent(window->window(), SDL_WINDOWEVENT_SIZE_CHANGED);
    EXPECT_TRUE(window->pumpEvents(runtime()));
    EXPECT_EQ(Screen::width(), 640);
    EXPECT_EQ(Screen::height(), 360);

    // Closing the backend must also take its mixer out of the audio system, which outlives it.
    window.reset();
    EXPECT_FALSE(dynamic_cast<backend::sdl::MixerOutput*>(&AudioSystem::current().output()));
}

TEST_F(Backends, TheScreenFollowsTheWindowsRealSizeEvenWithoutAResizeEvent) {
    std::string why;
    auto window = backend::SdlBackend::open(runtime(), {.window = {.hidden = true}}, &why);
    ASSERT_TRUE(window) << why;
    runFrameLoop(runtime(), *window, 1);
    // The size is changed behind the engine's back. With the event flushed, pumpEvents can learn
    // of it only by asking the window.
    SDL_SetWindowSize(window->window(), 800, 450);
    SDL_FlushEvent(SDL_WINDOWEVENT); // the event comes late, or not at all, on some desktops
    EXPECT_TRUE(window->pumpEvents(runtime()));
    EXPECT_EQ(Screen::width(), 800);
    EXPECT_EQ(Screen::height(), 450);
}

TEST_F(Backends, FullscreenFillsTheDisplayWithTheWindowAndTheScreenFollows) {
    std::string why;
    auto window = backend::SdlBackend::open(runtime(), {.window = {.hidden = true}}, &why);
    ASSERT_TRUE(window) << why;
    SDL_Rect display{};
    ASSERT_EQ(SDL_GetDisplayBounds(0, &display), 0);
    backend::sdl::Window& sdlWindow = window->sdlWindow();
    sdlWindow.toggleFullscreen();
    EXPECT_TRUE(window->pumpEvents(runtime()));
    // The window and the Screen are checked separately: the first shows that the window grew, the
    // second that the engine noticed.
    EXPECT_EQ(sdlWindow.pointWidth(), display.w);
    EXPECT_EQ(Screen::width(), display.w);
    EXPECT_EQ(Screen::height(), display.h);
    // Leaving full screen must bring back the size the window had before, 1280 by 720.
    sdlWindow.toggleFullscreen();
    EXPECT_TRUE(window->pumpEvents(runtime()));
    EXPECT_FALSE(sdlWindow.fillsDisplay());
    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_EQ(Screen::height(), 720);
}

TEST_F(Backends, TheWindowFollowsTheGamesFullScreenChoiceAndF11ChangesIt) {
    std::string why;
    auto window = backend::SdlBackend::open(runtime(), {.window = {.hidden = true}}, &why);
    ASSERT_TRUE(window) << why;
    // The request starts in the game and reaches the window at the next pump. F11 goes the other
    // way and must change both, or the next pump would see them disagree.
    Screen::setFullScreen(true);
    EXPECT_TRUE(window->pumpEvents(runtime()));
    EXPECT_TRUE(window->sdlWindow().fillsDisplay());
    SDL_Event f11{};
    f11.type = SDL_KEYDOWN;
    f11.key.keysym.sym = SDLK_F11;
    SDL_PushEvent(&f11);
    EXPECT_TRUE(window->pumpEvents(runtime()));
    EXPECT_FALSE(Screen::fullScreen());
    EXPECT_FALSE(window->sdlWindow().fillsDisplay());
}

TEST(WindowSize, IsTheAskedSizeWhenItFitsTheDesktopElseTheDesktopsUsableArea) {
    using backend::sdl::windowSizeFor;
    struct Case {
        SDL_Rect desktop;
        int width, height;
    };
    // 1280 by 720 is kept when both sides fit, an exact fit included. One missing column, as at
    // 1279, gives the whole usable area, and so does 720 by 1280, where only the height fits. An
    // empty rectangle says nothing about the desktop, so the asked size stands.
    for (const Case& c : {Case{{0, 0, 1920, 1050}, 1280, 720}, Case{{0, 0, 1280, 720}, 1280, 720},
                          Case{{0, 0, 1279, 720}, 1279, 720}, Case{{0, 0, 800, 450}, 800, 450},
                          Case{{0, 0, 720, 1280}, 720, 1280}, Case{{0, 0, 0, 0}, 1280, 720}}) {
        SDL_Point size = windowSizeFor({1280, 720}, c.desktop);
        EXPECT_EQ(size.x, c.width) << c.desktop.w << "x" << c.desktop.h;
        EXPECT_EQ(size.y, c.height) << c.desktop.w << "x" << c.desktop.h;
    }
}

TEST_F(Backends, NoGameTimePassesWhileTheWindowHasLostFocus) {
    std::string why;
    auto window = backend::SdlBackend::open(runtime(), {.window = {.hidden = true}}, &why);
    ASSERT_TRUE(window) << why;
    runFrameLoop(runtime(), *window, 2);

    // The event only waits in the queue for now; the pump below handles it and then blocks until
    // the focus returns.
    pushWindowEvent(window->window(), SDL_WINDOWEVENT_FOCUS_LOST);
    std::atomic<bool> focusBack = false;
    std::thread comesBack([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        // The flag is set before the event is pushed. The other way round, the pump could return
        // on the event while the flag was still false, and the test would fail by chance.
        focusBack = true;
        pushWindowEvent(window->window(), SDL_WINDOWEVENT_FOCUS_GAINED);
    });
    auto* log = GameObject::create("FocusLog")->addComponent<FocusLog>();
    // The listener must be in place before the pump, or it would miss the loss of focus.
    Application::focusChanged().add(log, &FocusLog::changed);
    EXPECT_TRUE(window->pumpEvents(runtime()));
    // An expectation rather than an assertion: leaving the test before the join would destroy a
    // running thread, which ends the program.
    EXPECT_TRUE(focusBack) << "the game went on before the focus came back";
    comesBack.join();
    EXPECT_FALSE(window->held());
    EXPECT_EQ(log->heard, (std::vector<bool>{false, true})) << "the game heard of the focus at once, both ways";
    // The next frame covers one frame's time, not the time away.
    EXPECT_LT(window->nextFrameDelta(runtime()), 0.1);
}

TEST_F(Backends, TheCloseButtonAndCtrlQEndTheRunButAPlainQIsTheGamesKey) {
    auto key = [](SDL_Keycode sym, Uint16 mod) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = sym;
        event.key.keysym.scancode = SDL_GetScancodeFromKey(sym);
        event.key.keysym.mod = mod;
        return event;
    };
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    struct Case {
        const char* what;
        SDL_Event event;
        // How many of the three requested frames run. A quit is seen before the first frame, which
        // gives 0.
        std::int64_t frames;
    };
    // The one case that runs frames goes first: a frame loop leaves its drawing hook behind.
    for (const Case& c : {Case{"a plain Q", key(SDLK_q, KMOD_NONE), 3}, Case{"Ctrl+Q", key(SDLK_q, KMOD_LCTRL), 0},
                          Case{"the close button", quit, 0}}) {
        std::string why;
        // Each case opens its own window, so that a quit in one can't end the run of the next.
        auto window = backend::SdlBackend::open(runtime(), {.window = {.hidden = true}}, &why);
        ASSERT_TRUE(window) << why;
        // SDL_PushEvent takes a pointer to a non-const event and the case is const, so a copy is
        // pushed.
        SDL_Event event = c.event;
        SDL_PushEvent(&event);
        EXPECT_EQ(runFrameLoop(runtime(), *window, 3), c.frames) << c.what;
    }
}

TEST_F(Backends, AWindowDrawsWithTheRendererAskedForOrWithTheFasterOfTheTwo) {
    std::string why;
    // Declared before the windows so that it is destroyed after them: they need SDL's video
    // subsystem for as long as they live.
    auto video = backend::sdl::VideoSubsystem::start(&why);
    ASSERT_TRUE(video) << why;
    auto software = backend::sdl::Window::open({.hidden = true, .renderer = backend::RendererChoice::Software}, &why);
    ASSERT_TRUE(software) << why;
    EXPECT_FALSE(software->accelerated());
    // With a fixed choice there is nothing to compare, so no trial is timed and the time is empty.
    EXPECT_FALSE(software->softwareTrialMs());
    software.reset();

    auto faster = backend::sdl::Window::open({.hidden = true, .renderer = backend::RendererChoice::Faster}, &why);
    ASSERT_TRUE(faster) << why;
    // The software renderer is timed on every machine, whereas the OpenGL time may be missing.
    ASSERT_TRUE(faster->softwareTrialMs());
    if (!faster->glTrialMs()) {
        EXPECT_FALSE(faster->accelerated()) << "no OpenGL here: the software renderer draws";
    } else {
        // OpenGL must be strictly faster to be kept: at 5 ms each, the software renderer draws.
        EXPECT_EQ(faster->accelerated(), *faster->glTrialMs() < *faster->softwareTrialMs());
    }
    // Whichever was kept draws: the quad straight ahead shows in the middle of the window.
    backend::sdl::FramePainter painter(faster->renderer());
    step();
    painter.paint(runtime());
    Uint32 pixel = 0;
    SDL_Rect middle{640, 360, 1, 1};
    // Reads a single pixel; the last argument is the length of a row, here four bytes. RGBA32
    // fixes the order of the bytes in memory on any processor, so byte 2 is blue.
    ASSERT_EQ(SDL_RenderReadPixels(faster->renderer(), &middle, SDL_PIXELFORMAT_RGBA32, &pixel, 4), 0) << SDL_GetError();
    auto* rgba = reinterpret_cast<const std::uint8_t*>(&pixel);
    EXPECT_GT(rgba[2], 100) << "blue expected, got " << int(rgba[0]) << "," << int(rgba[1]) << "," << int(rgba[2]);
}
