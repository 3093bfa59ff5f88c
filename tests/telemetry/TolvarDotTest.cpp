/*
 * Checks how TolvarDot reports first-time milestones and remembers which ones the server has
 * acknowledged. A milestone is pending while its key is missing from the save store or holds true,
 * and a 200 answer with a JSON body stores false. A report sends nothing if the milestone is done
 * or still waiting for an answer. Creating the instance also starts the play-time marks, which
 * report themselves. VexaKitHelper keeps a separate record in the preference store, written at the
 * first attempt whatever the server says.
 */
#include "telemetry/TolvarDot.h"

#include "engine/platform/DeviceId.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/SaveStore.h"
#include "engine/time/Clock.h"
#include "telemetry/AnalyticsFixture.h"

#include <gtest/gtest.h>

namespace {

using Milestone = TolvarDot::mEventEnum;
using testing_support::ReceivedRequest;

// The name is what the server receives and the key is where the save store keeps the flag. They
// can differ: firstUseCard is stored under firstCard, and firstGameTime1 under firstGameTime_1.
struct MilestoneCase {
    Milestone milestone;
    int eventId;
    const char* name;
    const char* key;
    bool (TolvarDot::*get)();
};

// The order matters, because the play-time tests pick their marks by index: entries 1, 2 and 3.
const MilestoneCase AllMilestones[] = {
    {Milestone::firstEnterGame, 1001, "firstEnterGame", "firstEnterGame", &TolvarDot::getFirstEnterGame},
    {Milestone::firstGameTime1, 1002, "firstGameTime1", "firstGameTime_1", &TolvarDot::getfirstGameTime_1},
    {Milestone::firstGameTime2, 1003, "firstGameTime2", "firstGameTime_2", &TolvarDot::getfirstGameTime_2},
    {Milestone::firstGameTime3, 1004, "firstGameTime3", "firstGameTime_3", &TolvarDot::getfirstGameTime_3},
    {Milestone::firstGameTime4, 1005, "firstGameTime4", "firstGameTime_4", &TolvarDot::getfirstGameTime_4},
    {Milestone::firstGameLevel1, 1006, "firstGameLevel1", "firstGameLevel_1",
     &TolvarDot::getfirstGameLevel_1},
    {Milestone::firstUseCard, 1007, "firstUseCard", "firstCard", &TolvarDot::getfirstCard},
    {Milestone::firstGameOver, 1008, "firstGameOver", "firstGameOver", &TolvarDot::getfirstGameOver},
};

std::string dotTarget(const MilestoneCase& m) {
    // The device id is inserted as it is, so the comparison holds as long as the id has no
    // characters that need percent-encoding.
    return "/api/dot/save?phone_id=" + engine::DeviceId::get() + "&dot_id=" + std::to_string(m.eventId) +
           "&dot_str=" + m.name;
}

class Milestones : public testing_support::AnalyticsFixture {
protected:
    std::vector<std::string> targets() const {
        std::vector<std::string> all;
        for (const ReceivedRequest& request : received()) {
            all.push_back(request.target);
        }
        return all;
    }
    // Steps frames of `delta` real seconds until the run has lasted `seconds`.
    void playUntil(double seconds, double delta = 0.25) {
        // Counts unscaled time, so the loop also ends when the time scale is zero. It may
        // overshoot by up to one frame.
        while (engine::Time::unscaledTime() < seconds) {
            step(1, delta);
        }
    }
};

TEST_F(Milestones, OnAFreshInstallEveryMilestoneIsPendingUnderItsOwnId) {
    TolvarDot* dot = TolvarDot::Instance();
    EXPECT_EQ(dot->gameObject()->name(), "TolvarDot");
    EXPECT_TRUE(dot->getFirstEnterGame1());
    for (const MilestoneCase& m : AllMilestones) {
        SCOPED_TRACE(m.name);
        EXPECT_TRUE((dot->*m.get)());
        EXPECT_EQ(dot->getEventID(m.milestone), m.eventId);
    }
}

TEST_F(Milestones, AReportSendsTheMilestoneAndA200AnswerClearsItUnderItsKey) {
    for (const MilestoneCase& m : AllMilestones) {
        SCOPED_TRACE(m.name);
        std::size_t before = receivedCount();
        TolvarDot::report(m.milestone);
        // Waits for the key and not just for the request, because the flag is written when the
        // answer is handled, which is later than its arrival at the server.
        ASSERT_TRUE(stepUntil([&] { return engine::SaveStore::hasKey(m.key); }));
        EXPECT_EQ(received()[before].target, dotTarget(m));
        // The default is true, so a false result proves that the value was really stored.
        EXPECT_FALSE(engine::SaveStore::getBool(m.key, true));
        EXPECT_FALSE((TolvarDot::Instance()->*m.get)());
        TolvarDot::report(m.milestone);
        step(3);
        EXPECT_EQ(receivedCount(), before + 1) << "an acknowledged milestone is sent again";
    }
}

TEST_F(Milestones, AnyOtherAnswerLeavesTheMilestonePendingAndItIsSentAgainNextTime) {
    // The 202 counts as a success for HTTP and still does not clear the milestone. The last answer
    // has the right status, but its body cannot be parsed.
    const std::pair<int, const char*> answers[] = {{500, "{}"}, {202, "{}"}, {200, "not json"}};
    for (const auto& [status, body] : answers) {
        SCOPED_TRACE(status);
        answer(status, body);
        std::size_t before = receivedCount();
        TolvarDot::report(Milestone::firstUseCard);
        ASSERT_TRUE(settle(before + 1));
        EXPECT_FALSE(engine::SaveStore::hasKey("firstCard"));
        EXPECT_TRUE(TolvarDot::Instance()->getfirstCard());
    }
}

TEST_F(Milestones, TheLocalRecordIsWrittenOnFirstAttemptApartFromTheSaveStore) {
    answer(500, "{}");
    for (std::size_t release = 1; release <= 3; ++release) {
        TolvarDot::report(Milestone::firstUseCard);
        // Each report must be answered before the next one, or the later report would be held back
        // as a copy of a request still under way.
        ASSERT_TRUE(settle(release));
    }
    EXPECT_EQ(receivedCount(), 3u);
    EXPECT_EQ(engine::PreferenceStore::getInt("VexaKitEvent_firstUseCard"), 1);
    EXPECT_TRUE(VexaKitHelper::HasEvent("firstUseCard"));
    EXPECT_FALSE(engine::SaveStore::hasKey("VexaKitEvent_firstUseCard"));
    // Three reports give one log line, since the local record already exists from the second
    // report on.
    EXPECT_EQ(tracedCount(R"("text":"LogEvent   :firstUseCard")"), 1);
}

// A hanging server: every card played would otherwise open one more connection to it.
TEST_F(Milestones, WhileAMilestoneWaitsForItsAnswerNoCopyOfItIsSent) {
    testing_support::LoopbackServer hanging{[](httplib::Server& routes, testing_support::LoopbackServer& self) {
        routes.Get("/api/dot/save", [&self](const httplib::Request&, httplib::Response&) { self.holdForever(); });
    }};
    engine::AnalyticsSettings::configure(hanging.base());
    // These 48 reports may open just two connections, one for each milestone. The short sleep
    // gives the server's thread real time to accept more if they were sent.
    for (int card = 0; card < 24; ++card) {
        TolvarDot::report(Milestone::firstUseCard);
        TolvarDot::report(Milestone::firstGameOver);
        step(10);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(stepUntil([&] { return hanging.requests() == 2; }));
    // Two requests have been seen by now, so the extra frames are there to catch a third.
    step(30);
    EXPECT_EQ(hanging.requests(), 2);
    EXPECT_EQ(runtime().service<engine::WebRequestSystem>().runningCount(), 2u);
}

TEST_F(Milestones, ARepeatableLogEventLogsEveryTimeAndTheOneWithParametersOnlyRecords) {
    VexaKitHelper::LogEvent("levelWon", true);
    VexaKitHelper::LogEvent("levelWon", true);
    EXPECT_EQ(tracedCount(R"("text":"LogEvent   :levelWon")"), 2);
    EXPECT_FALSE(VexaKitHelper::HasEvent("levelWon"));
    // This overload leaves a record but writes no log line. The record then silences the plain,
    // non-repeatable call below.
    VexaKitHelper::LogEvent("shop", {{"item", "sword"}}, false);
    EXPECT_TRUE(VexaKitHelper::HasEvent("shop"));
    EXPECT_EQ(tracedCount(R"("text":"LogEvent   :shop")"), 0);
    VexaKitHelper::LogEvent("shop", false);
    EXPECT_EQ(tracedCount(R"("text":"LogEvent   :shop")"), 0);
}

TEST_F(Milestones, AGetterReadsTheStoreEveryTimeAndCachesWhatItRead) {
    TolvarDot* dot = TolvarDot::Instance();
    engine::SaveStore::setBool("firstCard", false);
    EXPECT_FALSE(dot->getfirstCard());
    // The field is read after the getter on purpose, since the getter is what refreshes it from
    // the store.
    EXPECT_FALSE(dot->firstCard);
    engine::SaveStore::setBool("firstCard", true);
    EXPECT_TRUE(dot->getfirstCard());
    dot->setfirstGameOver(false);
    EXPECT_FALSE(dot->firstGameOver);
    EXPECT_FALSE(engine::SaveStore::getBool("firstGameOver", true));
}

TEST_F(Milestones, ClearAllMakesEveryMilestonePendingAgainButLeavesTheUnusedFlag) {
    TolvarDot* dot = TolvarDot::Instance();
    for (const MilestoneCase& m : AllMilestones) {
        engine::SaveStore::setBool(m.key, false);
    }
    // This flag is not in the table above, and clearAll() has to leave its stored false alone.
    dot->setFirstEnterGame1(false);
    dot->clearAll();
    for (const MilestoneCase& m : AllMilestones) {
        EXPECT_FALSE(engine::SaveStore::hasKey(m.key)) << m.key;
    }
    EXPECT_FALSE(dot->getFirstEnterGame1());
}

TEST_F(Milestones, ThePlayTimeMarksFallAt30And60SecondsSideBySide) {
    TolvarDot::Instance();
    playUntil(29.9);
    EXPECT_EQ(receivedCount(), 0u);
    playUntil(30.3);
    ASSERT_TRUE(settle(1));
    playUntil(59.9);
    EXPECT_EQ(receivedCount(), 1u);
    // Both marks count from the same start. If the second waited for the first, it would fall at
    // 90 seconds and not at 60.
    playUntil(60.3);
    ASSERT_TRUE(settle(2));
    EXPECT_EQ(targets(),
              (std::vector<std::string>{dotTarget(AllMilestones[1]), dotTarget(AllMilestones[2])}));
}

TEST_F(Milestones, SlowMotionStretchesThePlayTimeMarksAndATimeScaleOfZeroHaltsThem) {
    TolvarDot::Instance();
    // At half speed, the 30 second mark needs 60 real seconds, so nothing has been sent at 59.9.
    engine::Time::setTimeScale(0.5f);
    playUntil(59.9);
    EXPECT_EQ(receivedCount(), 0u);
    playUntil(60.8);
    ASSERT_TRUE(settle(1));
    engine::Time::setTimeScale(0.0f);
    // Frames of a third of a second cover the remaining 640 seconds or so in about 1,900 steps. At
    // scale zero, none of that time reaches the 60 second mark.
    playUntil(700.0, 1.0 / 3.0);
    step(20);
    EXPECT_EQ(receivedCount(), 1u);
}

TEST_F(Milestones, TheNextLaunchStartsOnlyTheMarksStillPending) {
    TolvarDot::Instance();
    playUntil(100.0);
    // Both marks' answers, which may land in either order.
    ASSERT_TRUE(settle(2));
    EXPECT_FALSE(engine::SaveStore::getBool("firstGameTime_1", true));
    EXPECT_FALSE(engine::SaveStore::hasKey("firstGameTime_3"));
    relaunch();
    TolvarDot::Instance();
    playUntil(130.0);
    // The fixture's list of requests spans both launches, so the two from the first run count
    // here. One more has to arrive: the third mark, and neither of the two already acknowledged.
    ASSERT_TRUE(settle(3));
    playUntil(135.0);
    EXPECT_EQ(received().back().target, dotTarget(AllMilestones[3]));
    EXPECT_EQ(receivedCount(), 3u);
}

} // namespace
