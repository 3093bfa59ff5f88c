/*
 * Turns the finished list of runs into text, either aligned tables for reading or CSV for other
 * programs. Both take their card columns from deckCards, so headings and counts stay in step, and
 * both name outcomes through the same function. The tables group the runs by level and summarise
 * them, while the CSV keeps each run as it is and in the order given. Nothing is printed or saved
 * here; the text is returned to the caller.
 */
#include "app/SimulationReport.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <numeric>
#include <sstream>

namespace app {
namespace {

using Outcome = AutoPlayer::LevelResult::Outcome;

std::string outcomeName(Outcome outcome) {
    switch (outcome) {
    case Outcome::won:
        return "won";
    case Outcome::lost:
        return "lost";
    case Outcome::playing:
        break;
    }
    return "unfinished";
}

// The number of decimals is passed to the format through its `*`: 6.25 with 2 decimals gives
// "6.25". snprintf never writes beyond the buffer and cuts longer text short.
std::string fixed(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// Text wider than the column is kept whole, so a large number pushes its row out of line but loses
// no digits.
std::string padLeft(const std::string& text, std::size_t width) {
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

std::string padRight(const std::string& text, std::size_t width) {
    return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

// Mean, median, least and most of a list of numbers; dashes for an empty list.
std::string measureRow(const std::string& name, std::vector<int> values) {
    std::string row = "  " + padRight(name, 12);
    if (values.empty()) {
        return row + padLeft("-", 8) + padLeft("-", 8) + padLeft("-", 6) + padLeft("-", 6) + "\n";
    }
    std::sort(values.begin(), values.end());
    // Starting from 0.0 makes the sum a double, so it neither overflows int nor drops fractions.
    const double mean =
        std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
    const std::size_t middle = values.size() / 2;
    // An even count averages the two middle values: 3, 5, 8, 12 has median 6.5 and mean 7.0.
    // Dividing by 2.0 keeps the half.
    const double median =
        values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
    return row + padLeft(fixed(mean, 1), 8) + padLeft(fixed(median, 1), 8) +
           padLeft(std::to_string(values.front()), 6) + padLeft(std::to_string(values.back()), 6) + "\n";
}

// A kind missing from the map was not played. find is used because the result is const and
// operator[] would insert.
int played(const AutoPlayer::LevelResult& result, CardEnum kind) {
    auto found = result.cardsPlayed.find(kind);
    return found == result.cardsPlayed.end() ? 0 : found->second;
}

// `runs` holds all the runs of this one level. Shares and card counts are taken over all of them,
// turns and hit points only over the finished ones. With no runs, shares and averages are 0 and
// the measures show dashes.
std::string levelTable(int level, const std::vector<const SimulatedRun*>& runs) {
    std::ostringstream table;
    table << "level " << level << ", " << runs.size() << " runs\n";
    table << "  " << padRight("result", 12) << padLeft("runs", 8) << padLeft("share", 8) << "\n";
    for (Outcome outcome : {Outcome::won, Outcome::lost, Outcome::playing}) {
        const auto count = std::count_if(runs.begin(), runs.end(),
                                         [&](const SimulatedRun* r) { return r->result.outcome == outcome; });
        // 3 wins in 4 runs, one of them unfinished, are 75.0%, not 100%.
        const double share =
            runs.empty() ? 0.0 : 100.0 * static_cast<double>(count) / static_cast<double>(runs.size());
        table << "  " << padRight(outcomeName(outcome), 12) << padLeft(std::to_string(count), 8)
              << padLeft(fixed(share, 1) + "%", 8) << "\n";
    }
    std::vector<int> turns;
    std::vector<int> hpLeft;
    for (const SimulatedRun* run : runs) {
        // An unfinished run's turns and hit points only tell where it stopped and would skew the
        // figures.
        if (run->result.outcome != Outcome::playing) {
            turns.push_back(run->result.turns);
            hpLeft.push_back(run->result.hp);
        }
    }
    table << "  " << padRight("finished", 12) << padLeft("mean", 8) << padLeft("median", 8)
          << padLeft("min", 6) << padLeft("max", 6) << "\n";
    table << measureRow("turns", turns) << measureRow("HP left", hpLeft);
    table << "  " << padRight("card", 16) << padLeft("played", 8) << padLeft("per run", 9) << "\n";
    for (const auto& [kind, name] : deckCards()) {
        int total = 0;
        for (const SimulatedRun* run : runs) {
            total += played(run->result, kind);
        }
        // 7 plays over 4 runs give 1.75.
        const double perRun =
            runs.empty() ? 0.0 : static_cast<double>(total) / static_cast<double>(runs.size());
        table << "  " << padRight(name, 16) << padLeft(std::to_string(total), 8)
              << padLeft(fixed(perRun, 2), 9) << "\n";
    }
    return table.str();
}

// "Throwing Knife" as a CSV column: "throwing_knife".
std::string columnName(const std::string& name) {
    std::string column;
    for (char c : name) {
        // tolower needs a value in unsigned char's range, and a plain char may be negative.
        column += c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return column;
}

} // namespace

std::string simulationTables(const SimulateOptions& options, const std::vector<SimulatedRun>& runs) {
    std::ostringstream text;
    text << "brawl simulate: levels " << options.firstLevel << " to " << options.lastLevel << ", "
         << options.runs << (options.runs == 1 ? " run" : " runs") << " each, seed " << options.seed
         << "; turns and HP left are of the finished runs\n";
    // Goes by the levels asked for, so a level without any runs still gets its table.
    for (int level = options.firstLevel; level <= options.lastLevel; ++level) {
        std::vector<const SimulatedRun*> ofLevel;
        for (const SimulatedRun& run : runs) {
            if (run.level == level) {
                ofLevel.push_back(&run);
            }
        }
        text << "\n" << levelTable(level, ofLevel);
    }
    return text.str();
}

std::string simulationCsv(const std::vector<SimulatedRun>& runs) {
    std::ostringstream csv;
    csv << "level,run,seed,outcome,turns,hp_left";
    for (const auto& [kind, name] : deckCards()) {
        csv << "," << columnName(name);
    }
    csv << "\n";
    for (const SimulatedRun& run : runs) {
        csv << run.level << "," << run.run << "," << run.seed << "," << outcomeName(run.result.outcome) << ","
            << run.result.turns << "," << run.result.hp;
        // The same walk over deckCards as in the header, with a 0 for cards not played, so each
        // row has as many fields as the header.
        for (const auto& [kind, name] : deckCards()) {
            csv << "," << played(run.result, kind);
        }
        csv << "\n";
    }
    return csv.str();
}

} // namespace app
