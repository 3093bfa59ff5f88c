/*
 * Turns the words of a command line into checked options, or into an exit code when the command
 * should stop. CLI11 fills plain strings and numbers first; the level range, the file paths and
 * the plot's size are then checked by hand, in that order, and the first problem ends the parse.
 * The result holds options only when the exit code is 0 and the command goes on; after --help the
 * code is 0 too, but the options are empty.
 */
#include "app/SimulateCommand.h"

#include "app/OptionChecks.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <iostream>
#include <thread>

namespace app {
namespace {

constexpr int BadInput = 2;
constexpr int MostJobs = 256;

SimulateParse fail(const std::string& message) {
    std::cerr << "brawl simulate: " << message << '\n';
    return {std::nullopt, BadInput};
}

// Accepts the text only if all of it is one int: an empty string, "4x" or a number beyond int's
// range gives nothing. A minus sign is accepted, so callers check the range themselves.
std::optional<int> wholeNumber(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// "2" or "1-4"; an empty string when the range is good, else what is wrong with it.
std::string readLevels(const std::string& text, SimulateOptions& options) {
    // The search starts at the second character so that a leading minus stays part of the number:
    // "-1" is read as level -1 and refused as below 1, not as a broken range. Without a dash,
    // substr takes the whole text and the one level is both ends.
    const std::size_t dash = text.find('-', 1);
    std::optional<int> first = wholeNumber(std::string_view(text).substr(0, dash));
    std::optional<int> last =
        dash == std::string::npos ? first : wholeNumber(std::string_view(text).substr(dash + 1));
    if (!first || !last) {
        return "--levels takes a level or a range of levels such as 1-2, not \"" + text + "\"";
    }
    for (int level : {*first, *last}) {
        if (level < 1) {
            return "there is no level " + std::to_string(level) + ": levels are numbered from 1";
        }
    }
    if (*last < *first) {
        return "the range of levels " + text + " runs backwards";
    }
    // The options change only after every check has passed, with 1 <= firstLevel <= lastLevel.
    options.firstLevel = *first;
    options.lastLevel = *last;
    return {};
}

int allCores() {
    // hardware_concurrency returns 0 when the count is unknown, hence the floor of 1.
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

} // namespace

SimulateParse parseSimulateCommand(const std::vector<std::string>& arguments) {
    CLI::App cli{
        "Plays every level of a range many times with the computer, headless, and tells how it went"};
    cli.name("brawl simulate");
    SimulateOptions options;
    // Set before parsing, so that --jobs overwrites it and leaving the option out keeps it.
    options.jobs = allCores();
    std::string levels = "1-2";
    std::string csv;
    std::string plot;
    cli.add_option("--levels", levels, "The level or range of levels to play, such as 1-2 (default 1-2)");
    cli.add_option("--runs", options.runs, "Runs of each level (default 100)")
        ->check(wholeNumberAtLeastOne());
    cli.add_option("--seed", options.seed, "Seed of the runs: the same seed plays the same runs (default 1)");
    cli.add_option("--csv", csv, "Also write one line per run to FILE, as CSV");
    cli.add_option("--plot", plot, "Also draw the spread of turns and hit points left to FILE.png");
    cli.add_option("--jobs", options.jobs, "Worker processes (default: one per core)")
        ->check(CLI::Range(1, MostJobs));
    if (std::optional<int> stop = parseArguments(cli, arguments, "brawl simulate")) {
        return {std::nullopt, *stop};
    }
    if (std::string problem = readLevels(levels, options); !problem.empty()) {
        return fail(problem);
    }
    if (!csv.empty()) {
        if (std::string problem = checkWritableFile(csv, "the CSV file"); !problem.empty()) {
            return fail(problem);
        }
        options.csv = csv;
    }
    if (!plot.empty()) {
        if (!isPng(plot)) {
            return fail("the plot " + plot + " must be a .png file");
        }
        if (std::string problem = checkWritableFile(plot, "the plot"); !problem.empty()) {
            return fail(problem);
        }
        // Both ends count: 1-12 makes 12 rows and passes, 1-13 makes 13 and is refused. Since both
        // levels are at least 1, the sum stays within int.
        if (options.lastLevel - options.firstLevel + 1 > MostPlottedLevels) {
            return fail("a plot shows at most " + std::to_string(MostPlottedLevels) + " levels");
        }
        options.plot = plot;
    }
    return {options, 0};
}

} // namespace app
