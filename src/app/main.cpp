#include "app/CommandLine.h"
#include "app/Simulation.h"
#include "app/SimulationPlot.h"
#include "app/SimulationReport.h"
#include "app/StopSignals.h"
#include "app/ThrowawayDirectory.h"
#include "backend/SdlModule.h"
#include "backend/headless/HeadlessBackend.h"
#include "core/Preferences.h"
#include "engine/Runtime.h"
#include "engine/input/InputScriptPlayer.h"
#include "engine/platform/AnalyticsSettings.h"
#include "engine/platform/Log.h"
#include "engine/platform/Backend.h"
#include "engine/platform/Trace.h"
#ifdef __EMSCRIPTEN__
#include "app/BrowserPage.h"
#include "engine/platform/BrowserFrameLoop.h"
#endif
#include "engine/scene/SceneCatalog.h"
#include "engine/scene/SceneSystem.h"
#include "engine/storage/StoreServices.h"
#include "scenes/SceneList.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <random>
#include <string>

namespace {

// A headless run without --frames stops after this many frames (90 s of play): a demo, not a hang.
constexpr std::int64_t HeadlessDemoFrames = 90 * 60;

std::vector<std::string> knownScenes() {
    engine::SceneCatalog catalog;
    scenes::addScenes(catalog);
    return catalog.names();
}

backend::RendererChoice rendererChoice(const std::string& name) {
    return name == "software" ? backend::RendererChoice::Software
           : name == "gl"     ? backend::RendererChoice::Gl
                              : backend::RendererChoice::Faster;
}

// The backend a run plays on, and why its screenshot was not written (when one was asked for).
struct ChosenBackend {
    std::unique_ptr<engine::Backend> backend;
    std::function<std::optional<std::string>()> screenshotProblem;
    bool windowed = false;
};

// A window when there is a desktop to open it on (and --headless is not given); otherwise the
// fixed-step headless backend, which only loads SDL to draw a requested screenshot.
ChosenBackend chooseBackend(const app::Options& options, engine::Runtime& runtime) {
    std::optional<backend::sdl::ScreenshotRequest> screenshot;
    if (options.screenshot) {
        screenshot = backend::sdl::ScreenshotRequest{*options.screenshot, options.atFrame};
    }
    bool window = !options.headless && backend::displayAvailable();
    if (!window && !screenshot) {
        return {std::make_unique<backend::HeadlessBackend>(options.dt), {}, false};
    }
    std::string why;
    const backend::SdlEntryPoints* sdl = backend::loadSdlModule(&why);
    if (sdl && window) {
        backend::WindowRequest request{screenshot, rendererChoice(options.renderer)};
        if (backend::DrawingBackend opened = sdl->openWindow(runtime, request, &why); opened.backend) {
            return {std::move(opened.backend), std::move(opened.screenshotProblem), true};
        }
    }
    if (window) {
        std::cerr << "brawl: " << why << "; running headless\n";
    }
    if (screenshot && sdl) {
        backend::DrawingBackend offscreen = sdl->openOffscreen(options.dt, *screenshot);
        return {std::move(offscreen.backend), std::move(offscreen.screenshotProblem), false};
    }
    auto headless = std::make_unique<backend::HeadlessBackend>(options.dt);
    if (screenshot) {
        return {std::move(headless), [why] { return std::optional{why + ": no screenshot was taken"}; }, false};
    }
    return {std::move(headless), {}, false};
}

std::optional<std::int64_t> framesToRun(const app::Options& options, bool windowed) {
    if (options.frames) {
        return options.frames;
    }
    if (options.screenshot) {
        return options.atFrame;
    }
    return windowed ? std::nullopt : std::optional{HeadlessDemoFrames};
}

// Where a run keeps its saves, said in the summary of a headless run.
std::string savesNote(const app::Options& options, const app::ThrowawayDirectory* throwaway) {
    if (throwaway) {
        return "  saves: a throwaway directory, removed now (--data-dir DIR keeps them)";
    }
    if (options.dataDir.empty()) {
        return "  saves: kept in memory for this run only";
    }
    return "  saves: " + options.dataDir.string();
}

// One run of the game: made, then its frames run, then it ends with a summary and an exit code.
// The frames run between `start` and `finish`: in a loop natively, from the browser's animation
// frames in the web build.
class GameRun {
public:
    explicit GameRun(app::Options options) : options_(std::move(options)) {}

    // Sets the run up; an exit code when it cannot start.
    std::optional<int> start() {
        engine::RuntimeOptions runtimeOptions;
        runtimeOptions.seed = options_.seed ? *options_.seed : std::random_device{}();
        runtimeOptions.dataDirectory = options_.dataDir;
        if (options_.trace) {
            try {
                runtimeOptions.trace = std::make_shared<engine::FileTraceSink>(options_.trace->string());
            } catch (const std::exception& error) {
                std::cerr << "brawl: " << error.what() << '\n';
                return 2;
            }
        }
        runtime_.emplace(std::move(runtimeOptions));
        engine::Runtime& runtime = *runtime_;
        runtime.application().debugKeys = options_.debugKeys;
        // The games' log stays off from whichever scene the run starts in, as the loading scene
        // would have it; --trace records every line.
        engine::Log::setEnabled(false);
        engine::AnalyticsSettings::configure(options_.analyticsUrl);
        app::quitOnStopSignals(runtime);
        scenes::addScenes(runtime.catalog());
        scenes::addResources(runtime.resources());
        // The window sets the screen's size, which the scene's canvases take when they are made.
        chosen_ = chooseBackend(options_, runtime);
        // A headless run (a demo, a screenshot) never touches the player's own saves.
        if (!chosen_.windowed && !options_.dataDirGiven) {
            throwaway_.emplace();
            options_.dataDir = throwaway_->path();
            runtime.application().dataDirectory = throwaway_->path();
            runtime.application().dataDirectoryKept = false;
        }
        // The player's volumes and full-screen choice, from the preferences of this data directory.
        Preferences::applyAndKeep();
        runtime.scenes().load(options_.scene);
        autoplay_ = options_.autoplay || (!chosen_.windowed && !options_.inputScript && !options_.screenshot);
        if (options_.inputScript) {
            engine::startInputScript(runtime, std::move(*options_.inputScript));
        }
        if (autoplay_) {
            scenes::startAutoPlayer();
        }
        return std::nullopt;
    }

    engine::Runtime& runtime() { return *runtime_; }
    engine::Backend& backend() { return *chosen_.backend; }
    std::optional<std::int64_t> frameLimit() const { return framesToRun(options_, chosen_.windowed); }

    // After the last frame: the summary of a run without a window (or of any, when `summarise`),
    // and the exit code.
    int finish(std::int64_t frames, bool summarise) {
        if (summarise || !chosen_.windowed) {
            const app::ThrowawayDirectory* removed =
                throwaway_ && !throwaway_->path().empty() ? &*throwaway_ : nullptr;
            if (std::optional<std::string> report = scenes::sceneReport(frames)) {
                std::cout << *report << '\n' << savesNote(options_, removed) << '\n';
            } else if (autoplay_) {
                std::cout << scenes::demoSummary(frames) << '\n' << savesNote(options_, removed) << '\n';
            }
        }
        int status = 0;
        if (chosen_.screenshotProblem) {
            if (std::optional<std::string> problem = chosen_.screenshotProblem()) {
                std::cerr << "brawl: " << *problem << '\n';
                status = 1;
            }
        }
        // A run whose progress could not be kept must not end as a success.
        return engine::saveStoresBeforeQuit() ? status : 1;
    }

private:
    app::Options options_;
    // Made before the runtime and so removed after it, once the stores are closed.
    std::optional<app::ThrowawayDirectory> throwaway_;
    std::optional<engine::Runtime> runtime_;
    ChosenBackend chosen_;
    bool autoplay_ = false;
};

#ifdef __EMSCRIPTEN__
// In the browser the run outlives this call: the page's animation frames run it, and a run
// with a frame limit (a test's) says how it went on the console once it ends.
int run(app::Options options) {
    auto game = std::make_shared<GameRun>(std::move(options));
    if (std::optional<int> failed = game->start()) {
        return *failed;
    }
    engine::startBrowserFrameLoop(game->runtime(), game->backend(), game->frameLimit(),
                                  [game](std::int64_t frames) mutable {
                                      int code = game->finish(frames, true);
                                      game.reset();
                                      app::browserRunEnded(code);
                                  });
    return 0;
}
#else
int run(app::Options options) {
    GameRun game(std::move(options));
    if (std::optional<int> failed = game.start()) {
        return *failed;
    }
    std::int64_t frames = engine::runFrameLoop(game.runtime(), game.backend(), game.frameLimit());
    return game.finish(frames, false);
}
#endif

} // namespace

// brawl simulate ...: the balance simulation, its tables on stdout.
int runSimulation(const app::SimulateOptions& options) {
    const auto began = std::chrono::steady_clock::now();
    std::vector<app::SimulatedRun> runs;
    try {
        runs = app::simulate(options);
    } catch (const std::exception& error) {
        std::cerr << "brawl simulate: " << error.what() << '\n';
        return 1;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::cout << app::simulationTables(options, runs);
    if (options.csv) {
        std::ofstream csv(*options.csv);
        csv << app::simulationCsv(runs);
        if (!csv) {
            std::cerr << "brawl simulate: cannot write the CSV file " << options.csv->string() << '\n';
            return 1;
        }
    }
    if (options.plot) {
        if (std::optional<std::string> problem = app::drawSimulationPlot(options, runs, *options.plot)) {
            std::cerr << "brawl simulate: " << *problem << '\n';
            return 1;
        }
    }
    std::printf("\n%zu runs in %.1f s on %d %s\n", runs.size(), seconds, std::min<int>(options.jobs, static_cast<int>(runs.size())),
                options.jobs == 1 ? "process" : "processes");
    return 0;
}

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    if (!arguments.empty() && arguments.front() == "simulate") {
        app::SimulateParse parsed = app::parseSimulateCommand({arguments.begin() + 1, arguments.end()});
        return parsed.options ? runSimulation(*parsed.options) : parsed.exitCode;
    }
    app::ParseResult parsed = app::parseCommandLine(arguments, knownScenes(), std::string(scenes::firstScene()));
    if (!parsed.options) {
        return parsed.exitCode;
    }
    return run(std::move(*parsed.options));
}
