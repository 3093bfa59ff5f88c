// The real brawl binary run headless, as a player or a script runs it, each time with a fresh data
// directory (the level-1 start of a new player):
// - start-up: `brawl --headless --frames 1`, from starting the process to its exit after the first
//   frame; beside it `brawl --help`, which loads the program and parses its options but runs nothing;
// - the whole demo: `brawl --headless --seed N`, 5,400 frames (90 s of play from the loading scene
//   through level 1), as a multiple of real time, start-up and exit included, with the throwaway
//   data directory such a run makes itself. Run N has seed N: the runs differ as the game's own
//   runs do (how long the fallen lie tumbling, say), yet the same runs are measured every time;
// - the same demo keeping its saves (`--data-dir` on disk), where each save is on the disk before
//   the game goes on, and with that directory in memory (/dev/shm, where there is one): on a busy
//   disk the wait is much of the run, so the difference tells the game's own time from the disk's.
// Then where the start-up time goes inside the process: the steps of the binary's start, timed in
// a fresh child process each run, so no cache of an earlier run helps (the program's libraries are
// loaded already there: their loading is what `--help` shows). Medians of the runs; the exit code
// is 1 when a goal is missed or a run fails. An argument names another brawl binary to run (an
// older build, to compare); the steps inside the process are always this build's.
#include "app/ThrowawayDirectory.h"
#include "backend/headless/HeadlessBackend.h"
#include "engine/Runtime.h"
#include "engine/platform/AnalyticsSettings.h"
#include "engine/platform/Backend.h"
#include "engine/scene/SceneCatalog.h"
#include "engine/scene/SceneSystem.h"
#include "scenes/SceneList.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <optional>
#include <spawn.h>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int Runs = 7;
constexpr double DemoSeconds = 90.0; // 5,400 frames of 1/60 s, the headless default
constexpr double StartUpGoalMs = 15.0;
constexpr double SpeedGoal = 1000.0; // times real time

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    std::size_t half = values.size() / 2;
    return values.size() % 2 == 1 ? values[half] : (values[half - 1] + values[half]) / 2.0;
}

// A fresh data directory for one run, which the benchmark cannot do without.
class FreshDirectory : public app::ThrowawayDirectory {
public:
    explicit FreshDirectory(const std::filesystem::path& under = {}) : ThrowawayDirectory(under) {
        if (path().empty()) {
            std::fprintf(stderr, "cannot make a fresh data directory\n");
            std::exit(1);
        }
    }
};

// The wall-clock time of one run of the binary with its output discarded; nothing when it failed.
std::optional<double> timeRun(const std::string& binary, std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), binary);
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    Clock::time_point start = Clock::now();
    pid_t child = 0;
    int spawned = posix_spawn(&child, binary.c_str(), &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    int status = 0;
    if (spawned != 0 || waitpid(child, &status, 0) != child) {
        return std::nullopt;
    }
    double elapsed = Milliseconds(Clock::now() - start).count();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s %s failed\n", binary.c_str(), arguments.back().c_str());
        return std::nullopt;
    }
    return elapsed;
}

// The steps of the binary's start, in its order.
enum Phase { MakeRuntime, AddScenes, LoadFirstScene, FirstFrame, EndRun, Phases };
const char* const PhaseNames[Phases] = {
    "the runtime, with its data directory",
    "the scene list and the resources",
    "the loading scene built",
    "the first frame",
    "the runtime ended",
};

// Runs the start (and the end) in this process, timing each step.
std::array<double, Phases> startUpInProcess(const std::filesystem::path& dataDir) {
    std::array<double, Phases> phases{};
    Clock::time_point mark = Clock::now();
    auto lap = [&](Phase phase) {
        Clock::time_point now = Clock::now();
        phases[phase] = Milliseconds(now - mark).count();
        mark = now;
    };
    engine::RuntimeOptions options;
    options.seed = 1;
    options.dataDirectory = dataDir;
    auto runtime = std::make_unique<engine::Runtime>(std::move(options));
    engine::AnalyticsSettings::configure(std::nullopt);
    lap(MakeRuntime);
    engine::SceneCatalog names; // the command line checks --scene against these
    scenes::addScenes(names);
    scenes::addScenes(runtime->catalog());
    scenes::addResources(runtime->resources());
    lap(AddScenes);
    runtime->scenes().load(std::string(scenes::firstScene()));
    scenes::startAutoPlayer();
    lap(LoadFirstScene);
    backend::HeadlessBackend headless(1.0 / 60.0);
    engine::runFrameLoop(*runtime, headless, 1);
    lap(FirstFrame);
    runtime.reset();
    lap(EndRun);
    return phases;
}

// The same in a child process, so that no cache of an earlier run is warm.
std::optional<std::array<double, Phases>> startUpInFreshProcess() {
    int channel[2];
    if (pipe(channel) != 0) {
        return std::nullopt;
    }
    std::fflush(nullptr);
    pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        std::array<double, Phases> phases{};
        {
            // Gone before _exit, which runs no destructors.
            FreshDirectory dataDir;
            phases = startUpInProcess(dataDir.path());
        }
        bool written = write(channel[1], phases.data(), sizeof phases) == static_cast<ssize_t>(sizeof phases);
        _exit(written ? 0 : 1);
    }
    close(channel[1]);
    std::array<double, Phases> phases{};
    bool read = child > 0 && ::read(channel[0], phases.data(), sizeof phases) == static_cast<ssize_t>(sizeof phases);
    close(channel[0]);
    int status = 0;
    if (child > 0) {
        waitpid(child, &status, 0);
    }
    return read ? std::optional{phases} : std::nullopt;
}

// A directory held in memory, where writing to disk costs nothing; none on a system without one.
std::optional<std::filesystem::path> memoryDirectory() {
    std::error_code error;
    const std::filesystem::path shm = "/dev/shm";
    return std::filesystem::is_directory(shm, error) ? std::optional{shm} : std::nullopt;
}

struct Samples {
    std::vector<double> help;
    std::vector<double> startUp;
    std::vector<double> demo;
    std::vector<double> demoKept;
    std::vector<double> demoInMemory;
    std::array<std::vector<double>, Phases> phases;
};

std::optional<double> timeDemo(const std::string& binary, int seed) {
    return timeRun(binary, {"--headless", "--seed", std::to_string(seed)});
}

std::optional<double> timeDemoKeepingSaves(const std::string& binary, int seed, const std::filesystem::path& dataDir) {
    return timeRun(binary, {"--headless", "--seed", std::to_string(seed), "--data-dir", dataDir.string()});
}

bool collect(const std::string& binary, const std::optional<std::filesystem::path>& memory, Samples& samples) {
    for (int run = 0; run < Runs; ++run) {
        FreshDirectory first;
        FreshDirectory second;
        std::optional<double> help = timeRun(binary, {"--help"});
        std::optional<double> startUp =
            timeRun(binary, {"--headless", "--frames", "1", "--data-dir", first.path().string()});
        std::optional<double> demo = timeDemo(binary, run + 1);
        std::optional<double> demoKept = timeDemoKeepingSaves(binary, run + 1, second.path());
        std::optional<double> demoInMemory;
        if (memory) {
            FreshDirectory third(*memory);
            demoInMemory = timeDemoKeepingSaves(binary, run + 1, third.path());
        }
        auto phases = startUpInFreshProcess();
        if (!help || !startUp || !demo || !demoKept || (memory && !demoInMemory) || !phases) {
            return false;
        }
        samples.help.push_back(*help);
        samples.startUp.push_back(*startUp);
        samples.demo.push_back(*demo);
        samples.demoKept.push_back(*demoKept);
        if (demoInMemory) {
            samples.demoInMemory.push_back(*demoInMemory);
        }
        for (int phase = 0; phase < Phases; ++phase) {
            samples.phases[phase].push_back((*phases)[phase]);
        }
    }
    return true;
}

const char* verdict(bool met) { return met ? "ok" : "OVER GOAL"; }

} // namespace

int main(int argc, char** argv) {
    // Options meant for Google Benchmark programs (scripts/bench.sh passes them to all) are not a binary.
    std::string binary = argc > 1 && std::string_view(argv[1]).substr(0, 2) != "--" ? argv[1] : BRAWL_BINARY;
    const std::optional<std::filesystem::path> memory = memoryDirectory();
    Samples samples;
    if (!collect(binary, memory, samples)) {
        std::fprintf(stderr, "a run of %s failed\n", binary.c_str());
        return 1;
    }
    double startUp = median(samples.startUp);
    double demo = median(samples.demo);
    double speed = DemoSeconds / (demo / 1000.0);
    std::printf("%s, medians of %d runs, each with a fresh data directory\n\n", binary.c_str(), Runs);
    std::printf("%-52s %9.2f ms\n", "brawl --help (loaded, nothing run)", median(samples.help));
    std::printf("%-52s %9.2f ms  goal <= %.0f ms %s\n", "brawl --headless --frames 1 (start-up)", startUp,
                StartUpGoalMs, verdict(startUp <= StartUpGoalMs));
    std::printf("%-52s %9.2f ms\n", "brawl --headless (5,400 frames, 90 s of play)", demo);
    std::printf("%-52s %9.0f x   goal >= %.0f x %s\n", "  as a multiple of real time", speed, SpeedGoal,
                verdict(speed >= SpeedGoal));
    double kept = median(samples.demoKept);
    std::printf("%-52s %9.2f ms\n", "  the same keeping its saves (--data-dir on disk)", kept);
    std::printf("%-52s %9.0f x\n", "    as a multiple of real time", DemoSeconds / (kept / 1000.0));
    if (memory) {
        double inMemory = median(samples.demoInMemory);
        std::printf("%-52s %9.2f ms\n", "  keeping them in a directory in memory", inMemory);
        std::printf("%-52s %9.0f x\n", "    as a multiple of real time", DemoSeconds / (inMemory / 1000.0));
        std::printf("%-52s %9.2f ms\n", "    so waiting for the disk to keep the saves", kept - inMemory);
    }
    std::printf("\nstart-up inside the process, in a fresh child each run\n");
    for (int phase = 0; phase < Phases; ++phase) {
        std::printf("  %-50s %9.2f ms\n", PhaseNames[phase], median(samples.phases[phase]));
    }
    return startUp <= StartUpGoalMs && speed >= SpeedGoal ? 0 : 1;
}
