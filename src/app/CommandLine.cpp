/*
 * Turns the program's arguments into checked Options, or into an exit code when the run must not
 * start. parseCommandLine binds each option to a field or a local, lets CLI11 parse, then checks
 * what needs the scene list, the environment, the file system or a second option. The helpers that
 * check report a problem as text, with an empty string for none, and fail turns such text into one
 * stderr line and a result without options. The data directory is checked last, because that step
 * can create it: a run refused earlier leaves no new data directory behind.
 */
#include "app/CommandLine.h"

#include "app/OptionChecks.h"
#include "engine/compat/Charconv.h"
#include "engine/platform/AnalyticsSettings.h"
#include "engine/platform/DisplayText.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <system_error>
#include <unistd.h>

namespace app {
namespace {

// Exit code of the checks made here, returned through fail; a stop from parseArguments brings its
// own code.
constexpr int BadInput = 2;

ParseResult fail(const std::string& message) {
    std::cerr << "brawl: " << message << '\n';
    return {std::nullopt, BadInput};
}

std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) {
        text += (text.empty() ? "" : ", ") + name;
    }
    return text;
}

// Creates the directory if needed and checks it takes files; an empty string means it is usable.
std::string checkWritableDirectory(const std::filesystem::path& dir) {
    // With an error_code, a failed creation comes back as a message instead of an exception. A
    // directory that already exists is no error.
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error) {
        return "cannot create the data directory " + dir.string() + ": " + error.message();
    }
    // Adding a file to a directory takes both write and search permission, hence W_OK together
    // with X_OK.
    if (!std::filesystem::is_directory(dir) || ::access(dir.c_str(), W_OK | X_OK) != 0) {
        return "the data directory " + dir.string() + " is not writable";
    }
    return {};
}

// Expects options.frames and options.atFrame to be filled in already. atFrameGiven is passed
// separately because an explicit --at-frame 1 looks the same as the default once stored.
std::string checkScreenshot(const Options& options, bool atFrameGiven) {
    if (!options.screenshot) {
        return atFrameGiven ? "--at-frame needs --screenshot FILE" : "";
    }
    if (!isPng(*options.screenshot)) {
        return "the screenshot " + options.screenshot->string() + " must be a .png file";
    }
    // Frames count from 1, so --frames 12 with --at-frame 12 passes, while --frames 10 with
    // --at-frame 12 is refused. Without --frames there is no upper bound to compare with.
    if (options.frames && *options.frames < options.atFrame) {
        return "the run stops after frame " + std::to_string(*options.frames) +
               ", before the screenshot at frame " + std::to_string(options.atFrame);
    }
    return checkWritableFile(*options.screenshot, "the screenshot");
}

// CLI11's range check lets "nan" through (every comparison with it is false).
CLI::Validator finiteSecondsUpToOne() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            double value = 0.0;
            auto [end, error] = engine::compat::from_chars(text.data(), text.data() + text.size(), value);
            // The number must use up the whole text: "0.5s" parses as 0.5 but stops before the "s"
            // and is refused.
            bool inRange = error == std::errc{} && end == text.data() + text.size() && std::isfinite(value) &&
                           value >= 1e-6 && value <= 1.0;
            return inRange ? "" : "must be a number of seconds from 0.000001 to 1";
        },
        "0 < S <= 1");
}

// The option wins over the environment; an empty value switches analytics off. Leaves the value
// used in `url` and says why it is not usable, if it is not.
std::string resolveAnalyticsUrl(std::optional<std::string>& url) {
    std::string source = "--analytics-url";
    // Only a missing option falls back to the environment. A url that holds an empty string is
    // left alone, so it overrides a variable that is set.
    if (!url) {
        if (const char* environment = std::getenv(engine::AnalyticsSettings::EnvironmentVariable)) {
            url = environment;
            // Keeps the error message pointing at the place the bad URL came from.
            source = engine::AnalyticsSettings::EnvironmentVariable;
        }
    }
    if (!url || url->empty()) {
        return {};
    }
    std::string problem = engine::checkAnalyticsBaseUrl(*url);
    return problem.empty() ? "" : "the analytics URL " + engine::quotedForDisplay(*url) + " from " + source +
                                      " is not usable: " + problem;
}

} // namespace

std::filesystem::path defaultDataDirectory() {
    // A variable that is set but empty counts as unset; otherwise the result would be the relative
    // path "brawl". With HOME=/home/me and no XDG_DATA_HOME the result is
    // /home/me/.local/share/brawl.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return std::filesystem::path(xdg) / "brawl";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / "brawl";
    }
    return std::filesystem::current_path() / "brawl-data";
}

ParseResult parseCommandLine(const std::vector<std::string>& arguments, const std::vector<std::string>& sceneNames,
                             const std::string& defaultScene) {
    CLI::App cli{"brawl: a collection of small brawling games"};
    cli.name("brawl");
    Options options;
    // Set before parsing, so it stays when --scene is absent. It goes through the same scene check
    // as a name that was typed.
    options.scene = defaultScene;
    std::optional<std::int64_t> frames;
    std::optional<std::uint32_t> seed;
    // Optional, so that a missing --data-dir can be told from an empty one, which is refused. For
    // the plain strings below, empty simply means not given.
    std::optional<std::string> dataDir;
    std::string trace;
    std::string inputScript;
    std::optional<std::string> analyticsUrl;
    std::string screenshot;
    std::optional<std::int64_t> atFrame;
    cli.add_option("--scene", options.scene, "Scene to start in (" + joined(sceneNames) + ")");
    cli.add_flag("--headless", options.headless, "Run without a window, on a fixed-step clock");
    cli.add_flag("--autoplay", options.autoplay, "Let the computer play (the default of a headless run)");
    cli.add_option("--frames", frames, "Stop after N frames")->check(wholeNumberAtLeastOne());
    cli.add_option("--seed", seed, "Seed of the random generator (a fresh one when omitted)");
    cli.add_option("--dt", options.dt, "Seconds per headless frame, in (0, 1]")->check(finiteSecondsUpToOne());
    cli.add_option("--data-dir", dataDir,
                   "Where saves, preferences and the device id live (a headless run without it uses a "
                   "throwaway directory)");
    cli.add_flag("--debug-keys", options.debugKeys, "Turn on the debug keys (Q adds an enemy, B shows arrows)");
    cli.add_option("--trace", trace, "Write engine events as JSON lines to FILE");
    cli.add_option("--input-script", inputScript, "Drive the input from timed touches and keys in FILE");
    cli.add_option("--analytics-url", analyticsUrl,
                   "Base URL of the analytics server (also BRAWL_ANALYTICS_URL; none: nothing is sent)");
    cli.add_option("--screenshot", screenshot,
                   "Write a PNG of one frame to FILE (drawn offscreen when headless)");
    cli.add_option("--at-frame", atFrame, "The frame of the screenshot (default 1)")
        ->check(wholeNumberAtLeastOne());
    // The check runs only on a value that was given, so the empty default, which leaves the choice
    // to the measurement, passes.
    cli.add_option("--renderer", options.renderer,
                   "How a window draws: software or gl (default: whichever draws faster here, measured at start)")
        ->check(CLI::IsMember({"software", "gl"}));

    // The test is whether a code is present, not its value, so a stop with code 0 also ends here.
    if (std::optional<int> stop = parseArguments(cli, arguments, "brawl")) {
        return {std::nullopt, *stop};
    }

    if (std::find(sceneNames.begin(), sceneNames.end(), options.scene) == sceneNames.end()) {
        return fail("unknown scene \"" + options.scene + "\" (scenes: " + joined(sceneNames) + ")");
    }
    if (!inputScript.empty()) {
        auto loaded = engine::loadInputScript(inputScript);
        if (const auto* error = std::get_if<engine::InputScriptError>(&loaded)) {
            return fail(error->describe());
        }
        options.inputScript = std::get<engine::InputScript>(std::move(loaded));
    }
    options.frames = frames;
    options.seed = seed;
    // May fill analyticsUrl from the environment, so it has to run before the value is copied into
    // the options.
    if (std::string problem = resolveAnalyticsUrl(analyticsUrl); !problem.empty()) {
        return fail(problem);
    }
    options.analyticsUrl = analyticsUrl;
    // An empty path is what the fallback at the end leaves when saves stay in memory, so an empty
    // name must not get through as a directory.
    if (dataDir && dataDir->empty()) {
        return fail("--data-dir needs a directory, not an empty name");
    }
    options.dataDir = dataDir ? std::filesystem::path(*dataDir) : defaultDataDirectory();
    options.dataDirGiven = dataDir.has_value();
    if (!trace.empty()) {
        if (std::string problem = checkWritableFile(trace, "the trace file"); !problem.empty()) {
            return fail(problem);
        }
        options.trace = trace;
    }
    if (!screenshot.empty()) {
        options.screenshot = screenshot;
    }
    // The screenshot path and frame must both be stored before checkScreenshot, which reads them
    // from the options.
    options.atFrame = atFrame.value_or(1);
    if (std::string problem = checkScreenshot(options, atFrame.has_value()); !problem.empty()) {
        return fail(problem);
    }
    // A directory the user named must work, so a problem there ends the run. For the default one a
    // warning is enough, and the cleared path goes on in the options.
    if (std::string problem = checkWritableDirectory(options.dataDir); !problem.empty()) {
        if (dataDir) {
            return fail(problem);
        }
        std::cerr << "brawl: " << problem << "; saves are kept in memory for this run\n";
        options.dataDir.clear();
    }
    return {options, 0};
}

} // namespace app
