/*
 * Checks the parser of the simulate command, from level ranges and run counts to output files.
 * Good arguments must yield options; bad ones must yield none, exit code 2 and one line on
 * standard error that starts with the command's name. The output paths lie in temporary folders
 * made anew for each test, so that a path is refused for the reason its case is about.
 */
#include "app/SimulateCommand.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using app::parseSimulateCommand;

namespace {

// Unlike a plain clean-up, this also creates the folder, because an output file is refused when
// its parent folder is missing.
std::filesystem::path freshDirectory(const std::string& name) {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("brawl-simulate-" + name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

} // namespace

TEST(SimulateCommand, ReadsTheLevelsRunsSeedAndOutputs) {
    std::filesystem::path dir = freshDirectory("good");
    auto parsed = parseSimulateCommand({"--levels", "2-4", "--runs", "7", "--seed", "9", "--csv",
                                        (dir / "runs.csv").string(), "--plot", (dir / "spread.PNG").string(),
                                        "--jobs", "3"});
    ASSERT_TRUE(parsed.options);
    EXPECT_EQ(parsed.options->firstLevel, 2);
    EXPECT_EQ(parsed.options->lastLevel, 4);
    EXPECT_EQ(parsed.options->runs, 7);
    EXPECT_EQ(parsed.options->seed, 9u);
    EXPECT_EQ(parsed.options->csv, dir / "runs.csv");
    EXPECT_EQ(parsed.options->jobs, 3);
    // A single number is a range of one level, so "3" sets both the first and the last level to 3.
    auto single = parseSimulateCommand({"--levels", "3"});
    ASSERT_TRUE(single.options);
    EXPECT_EQ(single.options->firstLevel, 3);
    EXPECT_EQ(single.options->lastLevel, 3);
    // The default depends on the machine, so only its lower bound can be checked.
    EXPECT_GE(single.options->jobs, 1) << "one worker per core by default";
}

TEST(SimulateCommand, BadInputGetsOneLineAndExitCodeTwo) {
    std::filesystem::path dir = freshDirectory("bad");
    std::ofstream(dir / "plainfile") << "x";
    const std::string ok = (dir / "ok.png").string();
    // Ranges start at level 1 and may not run backwards. Thirteen levels are refused here only
    // because a plot is asked for as well; the check after the loop accepts twelve with the same
    // file.
    const std::vector<std::vector<std::string>> cases{
        {"--levels", "0-2"},
        {"--levels", "-1"},
        {"--levels", "3-1"},
        {"--levels", "one"},
        {"--levels", "1-"},
        {"--runs", "0"},
        {"--runs", "-5"},
        {"--jobs", "0"},
        {"--csv", (dir / "missing" / "runs.csv").string()},
        {"--csv", dir.string()},
        {"--plot", (dir / "spread.jpg").string()},
        {"--plot", (dir / "plainfile" / "spread.png").string()},
        {"--levels", "1-13", "--plot", ok},
        {"--colour", "red"},
    };
    for (const auto& arguments : cases) {
        testing::internal::CaptureStderr();
        auto parsed = parseSimulateCommand(arguments);
        std::string printed = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(parsed.options) << arguments.back();
        EXPECT_EQ(parsed.exitCode, 2) << arguments.back();
        EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << printed;
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // test of the prefix.
        EXPECT_EQ(printed.rfind("brawl simulate: ", 0), 0u) << printed;
    }
    EXPECT_TRUE(parseSimulateCommand({"--levels", "1-12", "--plot", ok}).options)
        << "twelve levels fit a plot";
    // The refused --csv path must not have had its parent folder created.
    EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
}
