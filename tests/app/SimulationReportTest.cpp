/*
 * Builds simulated runs by hand and checks the text made from them, first as tables for people and
 * then as CSV, without playing a level. The expected lines include their spacing, so a change of
 * column width fails here as well as a wrong number. A last test checks that the seeds are
 * repeatable and differ between the neighbouring runs it tries.
 */
#include "app/SimulationReport.h"

#include <gtest/gtest.h>

namespace {

using Outcome = AutoPlayer::LevelResult::Outcome;

// Makes a run as the simulator would report it. The level is stored both in the run and in its
// result, and the two must agree.
app::SimulatedRun run(int level, int number, Outcome outcome, int turns, int hp,
                      std::map<CardEnum, int> cards) {
    app::SimulatedRun done;
    done.level = level;
    done.run = number;
    // The base seed is fixed at 1, so the CSV test has to work out its expected seeds with the
    // same base.
    done.seed = app::runSeed(1, level, number);
    done.result.level = level;
    done.result.outcome = outcome;
    done.result.turns = turns;
    done.result.hp = hp;
    done.result.cardsPlayed = std::move(cards);
    return done;
}

// A plain substring search: it ties a line to its end, or to its start, only if the caller puts
// the newline into the text.
bool has(const std::string& text, const std::string& line) {
    return text.find(line) != std::string::npos;
}

} // namespace

TEST(SimulationReport, ATableCountsOutcomesMeasuresFinishedRunsAndCountsCards) {
    app::SimulateOptions options;
    options.firstLevel = 1;
    options.lastLevel = 2;
    options.runs = 4;
    // Level 1 mixes all three outcomes, while level 2 has no finished run, which leaves nothing to
    // average.
    const std::vector<app::SimulatedRun> runs{
        run(1, 0, Outcome::won, 3, 20, {{CardEnum::Front_Kick, 2}, {CardEnum::Slip, 1}}),
        run(1, 1, Outcome::won, 6, 30, {{CardEnum::Front_Kick, 1}}),
        run(1, 2, Outcome::lost, 4, 0, {{CardEnum::GrabHead, 3}}),
        run(1, 3, Outcome::playing, 40, 12, {}),
        run(2, 0, Outcome::playing, 40, 5, {}),
        run(2, 1, Outcome::playing, 40, 5, {}),
        run(2, 2, Outcome::playing, 40, 5, {}),
        run(2, 3, Outcome::playing, 40, 5, {}),
    };
    const std::string tables = app::simulationTables(options, runs);
    EXPECT_TRUE(has(tables, "level 1, 4 runs\n")) << tables;
    EXPECT_TRUE(has(tables, "  won                2   50.0%\n")) << tables;
    EXPECT_TRUE(has(tables, "  lost               1   25.0%\n")) << tables;
    EXPECT_TRUE(has(tables, "  unfinished         1   25.0%\n")) << tables;
    // Of the three finished runs: turns 3, 4, 6 and hit points 20, 0, 30.
    EXPECT_TRUE(has(tables, "  turns            4.3     4.0     3     6\n")) << tables;
    // The columns are mean, median, least and greatest: (20 + 0 + 30) / 3 is 16.7 and the middle
    // of 0, 20, 30 is 20. The lost run counts with 0; the unfinished one, with 12 left, doesn't
    // count.
    EXPECT_TRUE(has(tables, "  HP left         16.7    20.0     0    30\n")) << tables;
    // Cards are averaged over all four runs, unfinished ones too: 2 + 1 plays make 3, and 3 / 4 is
    // 0.75.
    EXPECT_TRUE(has(tables, "  Front Kick             3     0.75\n")) << tables;
    // CardEnum::GrabHead is printed as "Takedown", in the CSV header too.
    EXPECT_TRUE(has(tables, "  Takedown               3     0.75\n")) << tables;
    // A card that nobody played still gets its row, so the tables of different levels line up.
    EXPECT_TRUE(has(tables, "  Jump Kick              0     0.00\n")) << tables;
    EXPECT_TRUE(has(tables, "level 2, 4 runs\n")) << tables;
    // Dashes stand in for the figures, since a mean over no runs would divide by zero.
    EXPECT_TRUE(has(tables, "  turns              -       -     -     -\n")) << "nothing finished on level 2";
}

TEST(SimulationReport, TheCsvHasALinePerRunUnderItsHeader) {
    const std::vector<app::SimulatedRun> runs{run(1, 0, Outcome::won, 3, 20, {{CardEnum::Push, 2}}),
                                              run(2, 1, Outcome::lost, 5, 0, {})};
    const std::string csv = app::simulationCsv(runs);
    EXPECT_EQ(
        csv.substr(0, csv.find('\n')),
        "level,run,seed,outcome,turns,hp_left,jump_kick,throwing_knife,dash,front_kick,slip,push,takedown");
    // The newlines at both ends make this match a whole row. Push is the sixth of the seven card
    // columns, so its 2 comes just before the final 0.
    EXPECT_TRUE(has(csv, "\n1,0," + std::to_string(app::runSeed(1, 1, 0)) + ",won,3,20,0,0,0,0,0,2,0\n"))
        << csv;
    EXPECT_TRUE(has(csv, "\n2,1," + std::to_string(app::runSeed(1, 2, 1)) + ",lost,5,0,0,0,0,0,0,0,0\n"))
        << csv;
}

TEST(SimulationReport, EveryRunHasItsOwnSeed) {
    // The same three inputs must give the same seed, or a run could not be repeated. The checks
    // below then change one input at a time.
    EXPECT_EQ(app::runSeed(7, 1, 0), app::runSeed(7, 1, 0));
    EXPECT_NE(app::runSeed(7, 1, 0), app::runSeed(7, 1, 1));
    EXPECT_NE(app::runSeed(7, 1, 0), app::runSeed(7, 2, 0));
    EXPECT_NE(app::runSeed(7, 1, 0), app::runSeed(8, 1, 0));
}
