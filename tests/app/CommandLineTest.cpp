/*
 * Feeds argument lists to the command-line parser and checks what comes back: filled-in options,
 * or none and an exit code, 0 for help and 2 for bad input. Tests that touch the disk work under
 * the system's temporary directory, in a folder named after the case, which is emptied before use
 * and not afterwards. Tests about messages capture standard error around a single parse. Tests
 * about the environment set a variable, parse, and remove it before their first check, so that a
 * failed assertion can't leave it set for the tests that follow.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <cstdlib>
#include <fstream>

using app::parseCommandLine;

namespace {

// The scenes that --scene may name: "Demo" is accepted below, while "Nowhere" stops the parse with
// exit code 2.
const std::vector<std::string> Scenes{"Demo", "Loading"};

// Deletes what an earlier run left but doesn't create the directory. The first test needs it
// absent to show that the parser makes it; tests that write files of their own create it first.
std::filesystem::path freshDirectory(const std::string& name) {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("brawl-cli-" + name);
    std::filesystem::remove_all(dir);
    return dir;
}

} // namespace

TEST(CommandLine, GoodOptionsAreParsedAndTheDataDirectoryIsMade) {
    std::filesystem::path dir = freshDirectory("good");
    // --headless takes no value, so the parser has to read --frames after it as the next option.
    auto result = parseCommandLine({"--scene", "Demo", "--headless", "--frames", "10", "--seed", "3", "--dt", "0.02",
                                    "--data-dir", dir.string()},
                                   Scenes, "Loading");
    // An assertion rather than an expectation, because the lines below dereference the options.
    ASSERT_TRUE(result.options);
    EXPECT_EQ(result.options->scene, "Demo");
    EXPECT_TRUE(result.options->headless);
    EXPECT_EQ(result.options->frames, 10);
    EXPECT_EQ(result.options->seed, 3u);
    EXPECT_DOUBLE_EQ(result.options->dt, 0.02);
    // The directory was removed before the parse, so finding it now shows that the parser created
    // it.
    EXPECT_TRUE(std::filesystem::is_directory(dir));
    // When no renderer is asked for, the option stays an empty string instead of naming one of the
    // two.
    EXPECT_EQ(result.options->renderer, "");
}

TEST(CommandLine, ARendererIsChosenBySoftwareOrGl) {
    std::filesystem::path dir = freshDirectory("renderer");
    // Both rounds share one data directory, so the second also shows that a directory which
    // already exists is accepted.
    for (const char* renderer : {"software", "gl"}) {
        auto result = parseCommandLine({"--renderer", renderer, "--data-dir", dir.string()}, Scenes, "Loading");
        ASSERT_TRUE(result.options) << renderer;
        EXPECT_EQ(result.options->renderer, renderer);
    }
}

TEST(CommandLine, BadInputStopsWithExitCodeTwo) {
    std::filesystem::path dir = freshDirectory("bad");
    std::filesystem::create_directories(dir);
    // A plain file where a parent directory is needed. Nothing can be created beneath it whatever
    // the user's permissions, so the case fails for root as well.
    std::ofstream(dir / "plainfile") << "x";
    // A directory whose name ends in .png gets past a check of the extension and has to be refused
    // for being a directory.
    std::filesystem::create_directories(dir / "folder.png");
    std::ofstream(dir / "bad-script") << "0.5 down 10 10\n# fine so far\n0.6 jump 1 2\n";
    // The frame time must lie from 0.000001 to 1, so 0.0000009 and 1.0000001 fall just outside.
    // "nan" needs care in the parser, since a test such as dt < low || dt > high is false for it
    // and would let it through. --at-frame is refused without --screenshot, below 1, and past the
    // end of the run, as frame 10 of 5 would never be drawn.
    const std::vector<std::vector<std::string>> cases{
        {"--scene", "Nowhere"},
        {"--frames", "0"},
        {"--frames", "many"},
        {"--dt", "-1"},
        {"--dt", "nan"},
        {"--dt", "inf"},
        {"--dt", "-inf"},
        {"--dt", "1.0000001"},
        {"--dt", "0.0000009"},
        {"--seed", "-4"},
        {"--unknown"},
        {"--data-dir", (dir / "plainfile" / "sub").string()},
        {"--trace", (dir / "missing" / "trace.jsonl").string()},
        {"--input-script", (dir / "bad-script").string()},
        {"--input-script", (dir / "no-such-script").string()},
        {"--input-script", dir.string()},
        {"--data-dir", ""},
        {"--analytics-url", "ftp://example.test"},
        {"--analytics-url", "http://example.test/"},
        {"--at-frame", "3"},
        {"--screenshot", (dir / "shot.jpg").string()},
        {"--screenshot", (dir / "missing" / "shot.png").string()},
        {"--screenshot", (dir / "folder.png").string()},
        {"--screenshot", (dir / "shot.png").string(), "--at-frame", "0"},
        {"--screenshot", (dir / "shot.png").string(), "--at-frame", "10", "--frames", "5"},
        {"--renderer", "vulkan"},
        {"--renderer"},
    };
    for (const auto& arguments : cases) {
        auto result = parseCommandLine(arguments, Scenes, "Loading");
        EXPECT_FALSE(result.options) << arguments.front();
        EXPECT_EQ(result.exitCode, 2) << arguments.front();
    }
    // Two of the cases name files in this folder. A refused path must not have its parent folder
    // created on the way.
    EXPECT_FALSE(std::filesystem::exists(dir / "missing")); // nothing half-written
    // Two cases name this file with a usable path and fail only on the frame number, so the
    // refusal must not leave an image behind.
    EXPECT_FALSE(std::filesystem::exists(dir / "shot.png"));
}

// Both ends of the range belong to it. The cases just outside them are in the test of bad input.
TEST(CommandLine, FrameTimesAtTheirLimitsAreAccepted) {
    for (const char* dt : {"1", "0.000001", "0.5"}) {
        auto result = parseCommandLine({"--dt", dt}, Scenes, "Loading");
        ASSERT_TRUE(result.options) << dt;
        EXPECT_DOUBLE_EQ(result.options->dt, std::stod(dt));
    }
}

// The environment is read only when the option is absent; an empty option switches analytics off.
TEST(CommandLine, AnAnalyticsUrlFromTheEnvironmentIsCheckedLikeTheOption) {
    ::setenv("BRAWL_ANALYTICS_URL", "not a url", 1);
    // Only the first parse is captured, so the single line counted below can't come from the other
    // two.
    testing::internal::CaptureStderr();
    auto fromEnvironment = parseCommandLine({}, Scenes, "Loading");
    std::string printed = testing::internal::GetCapturedStderr();
    // This parse and the next must run while the variable still holds the bad text: they succeed
    // only if a given option, even an empty one, keeps the parser from judging the variable.
    auto overridden = parseCommandLine({"--analytics-url", "http://127.0.0.1:8080"}, Scenes, "Loading");
    auto switchedOff = parseCommandLine({"--analytics-url", ""}, Scenes, "Loading");
    ::unsetenv("BRAWL_ANALYTICS_URL");
    EXPECT_EQ(fromEnvironment.exitCode, 2);
    EXPECT_NE(printed.find("from BRAWL_ANALYTICS_URL is not usable"), std::string::npos) << printed;
    // One newline in the captured text means the whole complaint is a single line.
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << printed;
    ASSERT_TRUE(overridden.options);
    EXPECT_EQ(overridden.options->analyticsUrl, "http://127.0.0.1:8080");
    ASSERT_TRUE(switchedOff.options);
    EXPECT_EQ(switchedOff.options->analyticsUrl, "");
}

TEST(CommandLine, AScreenshotIsOfFrameOneUnlessAnotherFrameIsAsked) {
    std::filesystem::path dir = freshDirectory("screenshot");
    std::filesystem::create_directories(dir);
    auto first = parseCommandLine({"--screenshot", (dir / "a.png").string()}, Scenes, "Loading");
    ASSERT_TRUE(first.options);
    EXPECT_EQ(first.options->screenshot, dir / "a.png");
    EXPECT_EQ(first.options->atFrame, 1);
    // The extension is accepted in capitals too. Without --frames there is no run length to hold
    // frame 120 against, unlike frame 10 of a run of 5, which is refused.
    auto later = parseCommandLine({"--headless", "--screenshot", (dir / "b.PNG").string(), "--at-frame", "120"},
                                  Scenes, "Loading");
    ASSERT_TRUE(later.options);
    EXPECT_EQ(later.options->atFrame, 120);
    // Without the option there is no screenshot at all, as opposed to one with an empty path.
    EXPECT_FALSE(parseCommandLine({}, Scenes, "Loading").options->screenshot);
}

TEST(CommandLine, AScriptErrorNamesItsLine) {
    std::filesystem::path dir = freshDirectory("script");
    std::filesystem::create_directories(dir);
    // The unknown word "jump" is in the second command but on the third line. The message must say
    // 3, so comment lines have to be counted along with the commands.
    std::ofstream(dir / "bad-script") << "0.5 down 10 10\n# fine so far\n0.6 jump 1 2\n";
    testing::internal::CaptureStderr();
    auto result = parseCommandLine({"--input-script", (dir / "bad-script").string()}, Scenes, "Loading");
    std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(printed.find("line 3"), std::string::npos) << printed;
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << printed;
}

TEST(CommandLine, AnUnwritableDefaultDataDirectoryKeepsSavesInMemory) {
    std::filesystem::path dir = freshDirectory("xdg");
    std::filesystem::create_directories(dir);
    // With XDG_DATA_HOME set to this folder, the default data directory is "brawl" inside it. A
    // plain file of that name blocks it, again without relying on permissions.
    std::ofstream(dir / "brawl") << "a file where the directory should be";
    ::setenv("XDG_DATA_HOME", dir.c_str(), 1);
    testing::internal::CaptureStderr();
    auto result = parseCommandLine({}, Scenes, "Loading");
    std::string printed = testing::internal::GetCapturedStderr();
    ::unsetenv("XDG_DATA_HOME");
    ASSERT_TRUE(result.options);
    // An empty path is how the options say that nothing is saved to disk. Only the default
    // directory gets this leniency: one named with --data-dir that can't be made stops with exit
    // code 2.
    EXPECT_TRUE(result.options->dataDir.empty());
    EXPECT_NE(printed.find("kept in memory"), std::string::npos) << printed;
}

// Help returns no options, just as an error does, so a caller must go by the exit code to tell the
// two apart.
TEST(CommandLine, HelpStopsWithSuccess) {
    auto result = parseCommandLine({"--help"}, Scenes, "Loading");
    EXPECT_FALSE(result.options);
    EXPECT_EQ(result.exitCode, 0);
}
