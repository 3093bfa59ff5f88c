#include "app/CommandLine.h"
#include "backend/headless/HeadlessBackend.h"
#include "engine/Runtime.h"
#include "engine/input/InputScriptPlayer.h"
#include "engine/platform/AnalyticsSettings.h"
#include "engine/platform/Backend.h"
#include "engine/platform/Trace.h"
#include "engine/scene/SceneCatalog.h"
#include "engine/scene/SceneSystem.h"
#include "scenes/SceneList.h"

#include <iostream>
#include <random>

namespace {

// A headless run without --frames stops after this many frames: a demo, not a hang.
constexpr std::int64_t HeadlessDemoFrames = 1800;

std::vector<std::string> knownScenes() {
    engine::SceneCatalog catalog;
    scenes::addScenes(catalog);
    return catalog.names();
}

int run(app::Options options) {
    engine::RuntimeOptions runtimeOptions;
    runtimeOptions.seed = options.seed ? *options.seed : std::random_device{}();
    runtimeOptions.dataDirectory = options.dataDir;
    if (options.trace) {
        try {
            runtimeOptions.trace = std::make_shared<engine::FileTraceSink>(options.trace->string());
        } catch (const std::exception& error) {
            std::cerr << "brawl: " << error.what() << '\n';
            return 2;
        }
    }
    engine::Runtime runtime(std::move(runtimeOptions));
    engine::AnalyticsSettings::configure(options.analyticsUrl);
    scenes::addScenes(runtime.catalog());
    scenes::addResources(runtime.resources());
    runtime.scenes().load(options.scene);
    if (options.inputScript) {
        engine::startInputScript(runtime, std::move(*options.inputScript));
    }

    backend::HeadlessBackend headless(options.dt);
    std::optional<std::int64_t> frames = options.frames ? options.frames : std::optional{HeadlessDemoFrames};
    engine::runFrameLoop(runtime, headless, frames);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    app::ParseResult parsed = app::parseCommandLine(arguments, knownScenes(), std::string(scenes::firstScene()));
    if (!parsed.options) {
        return parsed.exitCode;
    }
    return run(std::move(*parsed.options));
}
