/*
 * Plays a list of games, in this process or spread over forked workers, and returns the results in
 * list order. A game is known everywhere by its index in that list, which parent and workers hold
 * alike because the list is built before forking. Each worker plays its share and writes one text
 * line per game into its own pipe. The parent must drain all the pipes before it waits for the
 * workers to exit, and it decodes the lines only once every worker has succeeded.
 */
#include "app/Simulation.h"

#include "scenes/tactics/demo/LevelRun.h"

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace app {
namespace {

using Outcome = AutoPlayer::LevelResult::Outcome;

struct Job {
    int level;
    int run;
};

// The position in this list is the run's index in the workers' reports and in simulate's result.
// With levels 1-2 and 3 runs each, index 4 is level 2, run 1.
std::vector<Job> jobsOf(const SimulateOptions& options) {
    std::vector<Job> jobs;
    for (int level = options.firstLevel; level <= options.lastLevel; ++level) {
        for (int run = 0; run < options.runs; ++run) {
            jobs.push_back({level, run});
        }
    }
    return jobs;
}

// The game depends on the options only through the seed computed here, so it doesn't matter which
// process plays it.
SimulatedRun play(const SimulateOptions& options, const Job& job) {
    SimulatedRun done{job.level, job.run, runSeed(options.seed, job.level, job.run), {}};
    done.result = scenes::playLevelRun({.level = job.level, .seed = done.seed});
    return done;
}

// A worker's report of one run: "<index> <outcome> <turns> <hp> <count of each deck card>".
std::string encode(std::size_t index, const AutoPlayer::LevelResult& result) {
    std::ostringstream line;
    line << index << ' ' << static_cast<int>(result.outcome) << ' ' << result.turns << ' ' << result.hp;
    for (const auto& [kind, name] : deckCards()) {
        auto found = result.cardsPlayed.find(kind);
        line << ' ' << (found == result.cardsPlayed.end() ? 0 : found->second);
    }
    line << '\n';
    return line.str();
}

// Fills in the results of the runs one worker reported, leaving the others alone. `runs` must
// already have an entry for every job, with its level set.
void decode(const std::string& text, std::vector<SimulatedRun>& runs) {
    std::istringstream lines(text);
    std::size_t index = 0;
    int outcome = 0;
    while (lines >> index >> outcome) {
        // Checked before the index is used, since it comes from another process's text.
        if (index >= runs.size()) {
            throw std::runtime_error("a simulation worker reported a run that was not asked for");
        }
        AutoPlayer::LevelResult& result = runs[index].result;
        result.level = runs[index].level;
        result.outcome = static_cast<Outcome>(outcome);
        lines >> result.turns >> result.hp;
        for (const auto& [kind, name] : deckCards()) {
            int count = 0;
            lines >> count;
            // A card that was not played gets no entry in the map; played in the report reads a
            // missing entry as 0.
            if (count > 0) {
                result.cardsPlayed[kind] = count;
            }
        }
    }
}

// A write to a pipe may take only part of the text or be interrupted by a signal, so it repeats
// until all is sent. Any other failure ends the worker with status 3, which awaitWorkers reports
// as a failure.
void writeAll(int fd, const std::string& text) {
    std::size_t sent = 0;
    while (sent < text.size()) {
        ssize_t wrote = ::write(fd, text.data() + sent, text.size() - sent);
        if (wrote < 0 && errno == EINTR) {
            continue;
        }
        if (wrote <= 0) {
            ::_exit(3);
        }
        sent += static_cast<std::size_t>(wrote);
    }
}

// Runs of the worker `worker` of `workers`: every run whose index it takes in turn.
[[noreturn]] void work(const SimulateOptions& options, const std::vector<Job>& jobs, int worker, int workers,
                       int fd) {
    // With 3 workers, worker 1 takes indexes 1, 4, 7 and so on, so the shares are disjoint and
    // cover every job. The worker then leaves through _exit, which skips the exit handlers and the
    // unflushed stdio output copied from the parent.
    for (std::size_t index = static_cast<std::size_t>(worker); index < jobs.size();
         index += static_cast<std::size_t>(workers)) {
        writeAll(fd, encode(index, play(options, jobs[index]).result));
    }
    ::close(fd);
    ::_exit(0);
}

struct Worker {
    pid_t pid;
    int fd;
    std::string received;
};

// Forks the workers one at a time, each with a pipe of its own, and returns the read ends in
// worker order. Only the parent returns from here; each child goes into work and ends there.
std::vector<Worker> startWorkers(const SimulateOptions& options, const std::vector<Job>& jobs, int workers) {
    std::vector<Worker> started;
    for (int worker = 0; worker < workers; ++worker) {
        int pipeEnds[2];
        if (::pipe(pipeEnds) != 0) {
            throw std::runtime_error(std::string("cannot start a simulation worker: ") +
                                     std::strerror(errno));
        }
        pid_t pid = ::fork();
        if (pid < 0) {
            throw std::runtime_error(std::string("cannot start a simulation worker: ") +
                                     std::strerror(errno));
        }
        if (pid == 0) {
            ::close(pipeEnds[0]);
            // A fork copies all open descriptors, so this child also holds the read ends of the
            // workers started before it. It has no use for them.
            for (const Worker& earlier : started) {
                ::close(earlier.fd);
            }
            work(options, jobs, worker, workers, pipeEnds[1]);
        }
        ::close(pipeEnds[1]);
        // The parent's write end is closed before the next fork. Were it left open here or
        // inherited by a later worker, the pipe would not reach end of file when its own worker
        // exits, and collect would wait on.
        started.push_back({pid, pipeEnds[0], {}});
    }
    return started;
}

// Reads every worker's reports as they come, so none waits on a full pipe.
void collect(std::vector<Worker>& workers) {
    // Entry i belongs to workers[i], so finished entries are kept in place instead of erased.
    std::vector<pollfd> open;
    for (const Worker& worker : workers) {
        open.push_back({worker.fd, POLLIN, 0});
    }
    std::size_t left = open.size();
    char buffer[4096];
    while (left > 0) {
        if (::poll(open.data(), open.size(), -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw std::runtime_error(std::string("cannot hear from the simulation workers: ") +
                                     std::strerror(errno));
        }
        for (std::size_t i = 0; i < open.size(); ++i) {
            // poll skips negative descriptors, which mark finished pipes. Any event leads to a
            // read, because a hang-up may come with data still in the pipe, and end of file shows
            // only as a read of 0.
            if (open[i].fd < 0 || open[i].revents == 0) {
                continue;
            }
            ssize_t got = ::read(open[i].fd, buffer, sizeof buffer);
            if (got > 0) {
                workers[i].received.append(buffer, static_cast<std::size_t>(got));
            } else if (got == 0 || errno != EINTR) {
                ::close(open[i].fd);
                open[i].fd = -1;
                --left;
            }
        }
    }
}

// Waits for every worker before throwing, so one failure leaves no other child unreaped. Death by
// a signal counts as a failure just like a nonzero exit status.
void awaitWorkers(const std::vector<Worker>& workers) {
    bool failed = false;
    for (const Worker& worker : workers) {
        int status = 0;
        while (::waitpid(worker.pid, &status, 0) < 0 && errno == EINTR) {
        }
        failed = failed || !WIFEXITED(status) || WEXITSTATUS(status) != 0;
    }
    if (failed) {
        throw std::runtime_error("a simulation worker failed before playing all its runs");
    }
}

} // namespace

// The seed fills the top 32 bits, the level starts at bit 20 and the run takes the low bits, so
// run numbers below 1048576 stay clear of the level. The arithmetic is unsigned and wraps, giving
// the same value in each process.
std::uint32_t runSeed(std::uint32_t seed, int level, int run) {
    // splitmix64 over the three numbers, so neighbouring runs and levels get unrelated seeds.
    std::uint64_t x = (static_cast<std::uint64_t>(seed) << 32) ^ (static_cast<std::uint64_t>(level) << 20) ^
                      static_cast<std::uint64_t>(run);
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return static_cast<std::uint32_t>(x ^ (x >> 31));
}

// Built on the first call and kept for the life of the process. A deck of A, A, B gives A, B: the
// first copy sets the place. Reports, tables and CSV columns all rely on this order staying the
// same.
const std::vector<std::pair<CardEnum, std::string>>& deckCards() {
    static const std::vector<std::pair<CardEnum, std::string>> cards = [] {
        std::vector<std::pair<CardEnum, std::string>> kinds;
        for (const CardRef& card : startingDeck()) {
            bool listed = false;
            for (const auto& [kind, name] : kinds) {
                listed = listed || kind == card->card;
            }
            if (!listed) {
                kinds.emplace_back(card->card, card->cardName);
            }
        }
        return kinds;
    }();
    return cards;
}

std::vector<SimulatedRun> simulate(const SimulateOptions& options) {
    const std::vector<Job> jobs = jobsOf(options);
    std::vector<SimulatedRun> runs;
    for (const Job& job : jobs) {
        // Level, run and seed are filled in here because the workers' reports leave them out.
        runs.push_back({job.level, job.run, runSeed(options.seed, job.level, job.run), {}});
    }
    // No more workers than runs: 8 jobs for 6 runs start 6 workers. One job, or an empty list, is
    // handled below without forking.
    const int workers = std::min(options.jobs, static_cast<int>(jobs.size()));
    if (workers <= 1) {
        for (std::size_t i = 0; i < jobs.size(); ++i) {
            runs[i] = play(options, jobs[i]);
        }
        return runs;
    }
    std::vector<Worker> started = startWorkers(options, jobs, workers);
    collect(started);
    awaitWorkers(started);
    for (const Worker& worker : started) {
        decode(worker.received, runs);
    }
    return runs;
}

} // namespace app
