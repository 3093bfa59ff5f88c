// Kills the real game with SIGKILL at random moments while it saves coins, levels and
// milestone flags, and checks what each kill left: every store passes integrity_check and opens
// in the game without a complaint, and every key holds a value the trace says was saved (or one
// meant after it, whose commit the kill may have caught), never a torn or lost one; the device
// id is whole and never changes.
//
//   crash_harness --brawl PATH [--kills N] [--chains C] [--seed S] [--work DIR]
//
// Chains of runs share a data directory, each run going on from what the last kill left; half
// the kills fall at a random time, half a moment after a save reached the disk, when more saves
// follow. A local analytics server answers 200, so milestone flags are saved too.
//
// What counts as acknowledged, read from the game's --trace file (see SaveLedger.h), is a
// contract with the stores that any change to how they write (a writer thread, batched
// commits) must keep:
//   - a "store_write" or "store_delete" line (an intent) is handed to the system before the
//     commit that may carry its value begins: no value reaches the file without its intent line;
//   - a "store_saved" line (an acknowledgement) is written only after the commit carrying that
//     value has returned, synced to disk (synchronous=FULL); a change still queued or in memory
//     has none.
// After a kill every key must hold its last acknowledged value or a value whose intent came
// after that acknowledgement (a commit the kill caught); a key the run never acknowledged holds
// its value from before the run or one of the run's intents. Anything else is torn or lost.
#include "SaveLedger.h"

#include "../Arguments.h"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <mutex>
#include <random>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using namespace std::chrono_literals;
using namespace crash;
using Clock = std::chrono::steady_clock;

struct Settings {
    std::string brawl;
    int kills = 100;
    int chains = 4;
    unsigned seed = std::random_device{}();
    std::filesystem::path work = std::filesystem::temp_directory_path() / "brawl-crash-harness";
    // Runs on one data directory before a fresh one starts, so first-time saves come again.
    int runsPerChain = 10;
};

struct Totals {
    std::atomic<int> kills{0};
    std::atomic<int> afterSave{0};
    std::atomic<int> endedFirst{0};
    std::atomic<int> saves{0};
    std::atomic<int> checkedKeys{0};
    std::mutex mutex;
    std::vector<std::string> failures;

    void fail(const std::string& what) {
        std::lock_guard lock(mutex);
        failures.push_back(what);
    }
};

// The game's process: headless, autoplaying at three times the usual step, output to files.
class GameRun {
public:
    GameRun(const Settings& settings, const std::filesystem::path& dir, const std::filesystem::path& data,
            const std::string& analytics, unsigned seed, int frames)
        : trace_(dir / "trace.jsonl"), errors_(dir / "stderr.txt") {
        std::vector<std::string> args{settings.brawl, "--headless",  "--dt", "0.05",
                                      "--frames",     std::to_string(frames),
                                      "--seed",       std::to_string(seed),
                                      "--data-dir",   data.string(),
                                      "--trace",      trace_.string(),
                                      "--analytics-url", analytics};
        std::vector<char*> argv;
        for (std::string& arg : args) {
            argv.push_back(arg.data());
        }
        argv.push_back(nullptr);
        std::vector<std::string> env{"ASAN_OPTIONS=detect_leaks=0"};
        for (char** e = environ; *e; ++e) {
            std::string entry = *e;
            if (!entry.starts_with("DISPLAY=") && !entry.starts_with("WAYLAND_DISPLAY=") &&
                !entry.starts_with("ASAN_OPTIONS=")) {
                env.push_back(entry);
            }
        }
        std::vector<char*> envp;
        for (std::string& entry : env) {
            envp.push_back(entry.data());
        }
        envp.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, errors_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) {
            pid_ = -1;
        }
        posix_spawn_file_actions_destroy(&actions);
    }

    bool started() const { return pid_ > 0; }
    bool exited() {
        if (status_) {
            return true;
        }
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            status_ = status;
        }
        return status_.has_value();
    }
    // Kills the game unless it has ended; true when the kill landed.
    bool kill() {
        if (exited()) {
            return false;
        }
        ::kill(pid_, SIGKILL);
        int status = 0;
        waitpid(pid_, &status, 0);
        status_ = status;
        return true;
    }
    int exitCode() const { return status_ && WIFEXITED(*status_) ? WEXITSTATUS(*status_) : -1; }
    std::uintmax_t traceSize() const {
        std::error_code ignored;
        return std::filesystem::file_size(trace_, ignored);
    }
    const std::filesystem::path& trace() const { return trace_; }
    std::string errors() const {
        std::ifstream in(errors_);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    std::filesystem::path trace_;
    std::filesystem::path errors_;
    pid_t pid_ = -1;
    std::optional<int> status_;
};

// Waits until the trace grows (a save has just reached the disk), then a little more.
bool killSoonAfterASave(GameRun& run, std::mt19937& random, Clock::time_point deadline) {
    std::uintmax_t size = run.traceSize();
    while (Clock::now() < deadline && !run.exited()) {
        if (run.traceSize() != size) {
            std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution(0, 3000)(random)));
            return run.kill();
        }
        std::this_thread::sleep_for(100us);
    }
    return run.kill();
}

bool killAtRandom(GameRun& run, std::mt19937& random) {
    auto at = Clock::now() + std::chrono::microseconds(std::uniform_int_distribution(0, 1'500'000)(random));
    while (Clock::now() < at && !run.exited()) {
        std::this_thread::sleep_for(200us);
    }
    return run.kill();
}

std::string deviceIdIn(const std::filesystem::path& data) {
    std::ifstream in(data / "device-id");
    std::string id;
    std::getline(in, id);
    return id;
}

// One chain's runs: each checks what the kill before it left, and a last run that is not
// killed checks the last kill.
class Chain {
public:
    Chain(const Settings& settings, int index, const std::string& analytics, Totals& totals)
        : settings_(settings), analytics_(analytics), totals_(totals), random_(settings.seed + 7919u * index),
          name_("chain" + std::to_string(index)), root_(settings.work / name_) {}

    void play(int kills) {
        std::filesystem::remove_all(root_);
        for (int kill = 0; kill < kills; ++kill) {
            if (kill % settings_.runsPerChain == 0) {
                fresh();
            }
            runOnce(true);
        }
        runOnce(false);
        std::filesystem::remove_all(root_);
    }

private:
    void fresh() {
        ++generation_;
        data_ = root_ / ("data" + std::to_string(generation_));
        before_ = {};
        deviceId_.clear();
    }

    void runOnce(bool killed) {
        std::filesystem::path dir = root_ / ("run" + std::to_string(++runs_));
        std::filesystem::create_directories(dir);
        std::filesystem::create_directories(data_);
        const std::string label = name_ + " run " + std::to_string(runs_);
        GameRun run(settings_, dir, data_, analytics_, random_(), killed ? 1'000'000 : 60);
        if (!run.started()) {
            totals_.fail(label + ": cannot start " + settings_.brawl);
            return;
        }
        if (killed) {
            bool afterSave = random_() % 2 == 0;
            bool landed = afterSave ? killSoonAfterASave(run, random_, Clock::now() + 3s) : killAtRandom(run, random_);
            totals_.kills += landed;
            totals_.afterSave += landed && afterSave;
            totals_.endedFirst += !landed;
        } else {
            while (!run.exited()) {
                std::this_thread::sleep_for(1ms);
            }
            if (run.exitCode() != 0) {
                totals_.fail(label + ": the run after the last kill exited with " + std::to_string(run.exitCode()));
            }
        }
        if (std::string errors = run.errors(); !errors.empty()) {
            totals_.fail(label + " (opening what the kill before it left) said: " + errors);
        }
        check(label, run);
        std::filesystem::remove_all(dir);
    }

    void check(const std::string& label, const GameRun& run) {
        RunLedger ledger = readLedger(run.trace());
        std::vector<std::string> problems;
        StoreState after = readStores(data_, problems);
        for (const std::string& failure : checkAgainstLedger(before_, after, ledger)) {
            problems.push_back(failure);
        }
        for (const auto& entry : std::filesystem::directory_iterator(data_)) {
            if (entry.path().filename().string().find(".corrupt-") != std::string::npos) {
                problems.push_back("a store was moved aside: " + entry.path().filename().string());
            }
        }
        std::string id = deviceIdIn(data_);
        if (!id.empty() && !deviceId_.empty() && id != deviceId_) {
            problems.push_back("the device id changed from " + deviceId_ + " to " + id);
        }
        if (std::filesystem::exists(data_ / "device-id") && id.size() != 36) {
            problems.push_back("the device id file holds \"" + id + "\"");
        }
        deviceId_ = id.empty() ? deviceId_ : id;
        for (const std::string& problem : problems) {
            totals_.fail(label + ": " + problem);
        }
        totals_.saves += ledger.saves;
        for (const auto& [store, entries] : after) {
            totals_.checkedKeys += static_cast<int>(entries.size());
        }
        before_ = std::move(after);
    }

    const Settings& settings_;
    const std::string analytics_;
    Totals& totals_;
    std::mt19937 random_;
    std::string name_;
    std::filesystem::path root_;
    std::filesystem::path data_;
    StoreState before_;
    std::string deviceId_;
    int generation_ = 0;
    int runs_ = 0;
};

Settings parse(int argc, char** argv) {
    Settings settings;
    for (const auto& [name, value] :
         faults::optionPairs(argc, argv, {"--brawl", "--kills", "--chains", "--seed", "--work"})) {
        if (name == "--brawl") {
            settings.brawl = value;
        } else if (name == "--kills") {
            settings.kills = std::stoi(value);
        } else if (name == "--chains") {
            settings.chains = std::stoi(value);
        } else if (name == "--seed") {
            settings.seed = static_cast<unsigned>(std::stoul(value));
        } else {
            settings.work = value;
        }
    }
    if (settings.brawl.empty() || settings.kills < 1 || settings.chains < 1) {
        throw std::invalid_argument("usage: crash_harness --brawl PATH [--kills N] [--chains C] [--seed S] [--work DIR]");
    }
    return settings;
}

} // namespace

int main(int argc, char** argv) {
    std::optional<Settings> parsed = faults::parsedOrSaid("crash_harness", [&] { return parse(argc, argv); });
    if (!parsed) {
        return 2;
    }
    const Settings& settings = *parsed;
    httplib::Server analytics;
    analytics.Get("/api/dot/save", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("{}", "application/json");
    });
    int port = analytics.bind_to_any_port("127.0.0.1");
    std::thread server([&] { analytics.listen_after_bind(); });
    const std::string url = "http://127.0.0.1:" + std::to_string(port);

    Totals totals;
    auto started = Clock::now();
    {
        std::vector<std::jthread> chains;
        for (int c = 0; c < settings.chains; ++c) {
            int kills = settings.kills / settings.chains + (c < settings.kills % settings.chains ? 1 : 0);
            chains.emplace_back([&, c, kills] { Chain(settings, c, url, totals).play(kills); });
        }
    }
    analytics.stop();
    server.join();

    auto seconds = std::chrono::duration<double>(Clock::now() - started).count();
    std::cout << "crash harness (seed " << settings.seed << "): " << totals.kills << " kills landed ("
              << totals.afterSave << " just after a save), " << totals.endedFirst << " runs ended before their kill; "
              << totals.saves << " saves acknowledged, " << totals.checkedKeys << " stored values checked; "
              << totals.failures.size() << " failures, in " << static_cast<int>(seconds) << " s\n";
    for (const std::string& failure : totals.failures) {
        std::cout << "  " << failure << '\n';
    }
    return totals.failures.empty() ? 0 : 1;
}
