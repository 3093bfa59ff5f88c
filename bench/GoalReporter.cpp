/*
 * Collects each benchmark's times while the library prints its usual table, then prints a table of
 * goals and turns its verdicts into an exit code. Every batch of runs goes to times_ before it
 * goes on to the console. When the library finalizes, the caller's callback reads medians from
 * times_ and puts its figures through verdicts_. The exit code therefore means something only
 * after the run: until the callback has judged a figure it is 0.
 */
#include "GoalReporter.h"

#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace bench {
namespace {

std::string keyOf(const benchmark::BenchmarkReporter::Run& run) {
    const benchmark::BenchmarkName& name = run.run_name;
    return name.args.empty() ? name.function_name : name.function_name + "/" + name.args;
}

// The clock its counters are computed on too.
double timeOf(const benchmark::BenchmarkReporter::Run& run) {
    return run.run_name.time_type.empty() ? run.GetAdjustedCPUTime() : run.GetAdjustedRealTime();
}

// As the library computes it: the middle value, or the mean of the middle two.
double medianOf(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    // Needs at least one value. For 1, 2, 4, 9 half is 2, so the result is (2 + 4) / 2 = 3.
    std::size_t half = values.size() / 2;
    return values.size() % 2 == 1 ? values[half] : (values[half - 1] + values[half]) / 2.0;
}

benchmark::ConsoleReporter::OutputOptions consoleOptions() {
    return isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_ColorTabular
                                 : benchmark::ConsoleReporter::OO_Tabular;
}

} // namespace

void MedianTimes::add(const std::vector<benchmark::BenchmarkReporter::Run>& runs) {
    for (const auto& run : runs) {
        if (run.error_occurred) {
            continue;
        }
        if (run.run_type == benchmark::BenchmarkReporter::Run::RT_Iteration) {
            repetitions_[keyOf(run)].push_back(timeOf(run));
        } else if (run.aggregate_name == "median") {
            // Other aggregates, such as the mean, match neither branch and are dropped.
            reportedMedians_[keyOf(run)] = timeOf(run);
        }
    }
}

std::optional<double> MedianTimes::median(const std::string& name) const {
    // A list exists only once a time was pushed into it, so medianOf never gets an empty one.
    if (auto found = repetitions_.find(name); found != repetitions_.end()) {
        return medianOf(found->second);
    }
    if (auto found = reportedMedians_.find(name); found != reportedMedians_.end()) {
        return found->second;
    }
    return std::nullopt;
}

std::string shown(std::optional<double> figure) {
    if (!figure) {
        return "-";
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", *figure);
    return text;
}

const char* Verdicts::judge(std::optional<double> figure, double goal) {
    if (!figure) {
        return "not run";
    }
    if (*figure <= goal) {
        return "ok";
    }
    // Nothing sets this back to true, so a single miss decides the exit code whatever is judged
    // later.
    allMet_ = false;
    return "OVER GOAL";
}

GoalReporter::GoalReporter(Table table) : ConsoleReporter(consoleOptions()), table_(std::move(table)) {}

void GoalReporter::ReportRuns(const std::vector<Run>& runs) {
    times_.add(runs);
    ConsoleReporter::ReportRuns(runs);
}

void GoalReporter::Finalize() {
    ConsoleReporter::Finalize();
    std::fflush(stdout);
    std::printf("\n");
    table_(times_, verdicts_);
}

int runWithGoals(int argc, char** argv, GoalReporter& reporter) {
    benchmark::Initialize(&argc, argv);
    // Initialize has taken out the flags it knows, so whatever is left besides the program's name
    // is a mistake, and no benchmark runs.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.exitCode();
}

} // namespace bench
