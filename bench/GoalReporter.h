#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace bench {

// The time per iteration of every benchmark that ran, as the median of its repetitions, each on
// the clock the benchmark is measured on: real time where it asks for real time, else CPU time,
// the clock its rate counters use too. It reads the repetitions themselves and, where the flags
// hide them (--benchmark_report_aggregates_only), the median the library computed from them.
class MedianTimes {
public:
    void add(const std::vector<benchmark::BenchmarkReporter::Run>& runs);

    // In the benchmark's time unit; nothing when it did not run. `name` is the function's name and
    // its arguments ("Engine_Routines/1000"), without the "/real_time" a real-time benchmark adds.
    std::optional<double> median(const std::string& name) const;

private:
    std::map<std::string, std::vector<double>> repetitions_;
    std::map<std::string, double> reportedMedians_;
};

// Keeps the verdict of every goal printed, for the program's exit code.
class Verdicts {
public:
    // "ok" or "OVER GOAL"; a figure that was not measured (its benchmarks were filtered out or
    // skipped) is "not run" and fails nothing.
    const char* judge(std::optional<double> figure, double goal);
    bool allMet() const { return allMet_; }
    // 0 when every goal was met, 1 otherwise.
    int exitCode() const { return allMet_ ? 0 : 1; }

private:
    bool allMet_ = true;
};

// Two decimals, or "-" for a figure that was not measured.
std::string shown(std::optional<double> figure);

// Prints the library's table (in colour only on a terminal), then, once every benchmark has run,
// the program's table of goals drawn from the medians.
class GoalReporter : public benchmark::ConsoleReporter {
public:
    using Table = std::function<void(const MedianTimes&, Verdicts&)>;

    explicit GoalReporter(Table table);

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

    int exitCode() const { return verdicts_.exitCode(); }

private:
    Table table_;
    MedianTimes times_;
    Verdicts verdicts_;
};

// Runs the benchmarks the command line selects with `reporter` and returns the exit code: 1 when
// a goal was missed or the command line was bad.
int runWithGoals(int argc, char** argv, GoalReporter& reporter);

} // namespace bench
