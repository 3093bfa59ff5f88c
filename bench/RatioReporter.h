#pragma once

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace bench {

// Prints the usual table, then each engine benchmark's time per item against its hand-written
// twin measured in the same run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // An engine benchmark, its hand-written twin and the goal for their ratio.
    struct Pair {
        std::string engine;
        std::string handWritten;
        double goal;
    };

    // Coloured only on a terminal: a redirected table stays plain text.
    RatioReporter(std::vector<Pair> pairs, int itemsPerIteration)
        : ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular), pairs_(std::move(pairs)),
          items_(itemsPerIteration) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // In the benchmark's time unit (nanoseconds), per iteration.
            nanoseconds_[run.benchmark_name()] = run.GetAdjustedRealTime() / items_;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\n%-24s %12s %12s %8s %6s\n", "per item", "engine ns", "hand ns", "ratio", "goal");
        for (const Pair& pair : pairs_) {
            auto engine = nanoseconds_.find(pair.engine);
            auto hand = nanoseconds_.find(pair.handWritten);
            if (engine == nanoseconds_.end() || hand == nanoseconds_.end()) {
                continue;
            }
            double ratio = engine->second / hand->second;
            std::printf("%-24s %12.2f %12.2f %8.2f %5.1fx %s\n", pair.engine.c_str(), engine->second, hand->second, ratio,
                        pair.goal, ratio <= pair.goal ? "ok" : "OVER GOAL");
        }
    }

private:
    std::vector<Pair> pairs_;
    int items_;
    std::map<std::string, double> nanoseconds_;
};

} // namespace bench
