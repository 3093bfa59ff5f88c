#include "engine/platform/Log.h"
#include "engine/platform/Trace.h"
#include "engine/time/Clock.h"
#include "support/RuntimeFixture.h"

using namespace engine;

TEST(TraceFormat, ALineIsOneJsonObjectWithTheClockFirst) {
    std::string line = Trace::format(12, 0.5, 1.25, "sound", {{"name", "hit"}, {"volume", 0.3}, {"loop", false}, {"n", 2}});
    EXPECT_EQ(line, R"({"frame":12,"time":0.5,"real":1.25,"event":"sound","name":"hit","volume":0.3,"loop":false,"n":2})");
}

TEST(TraceFormat, TextsAreEscaped) {
    std::string line = Trace::format(0, 0, 0, "log", {{"text", "say \"hi\"\n\\"}});
    EXPECT_NE(line.find(R"("text":"say \"hi\"\n\\")"), std::string::npos);
}

class Tracing : public testing_support::RuntimeFixture {};

TEST_F(Tracing, LogLinesAreTracedWhetherOrNotTheLogIsSwitchedOn) {
    Log::debug("before");
    Log::setEnabled(false);
    Log::debug("after");
    EXPECT_FALSE(Log::enabled());
    EXPECT_TRUE(traced(R"("text":"before")"));
    EXPECT_TRUE(traced(R"("text":"after")"));
}

TEST_F(Tracing, ALineThatRepeatsIsWrittenOnceAndTracedEveryTime) {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    for (int i = 0; i < 3; ++i) {
        Log::debug("analytics is off");
        Log::error("no server");
        Diagnostics::warning("a clip is missing");
    }
    Log::debug("another line");
    std::string out = testing::internal::GetCapturedStdout();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(out, "analytics is off\nanother line\n");
    EXPECT_EQ(err, "no server\nbrawl: warning: a clip is missing\n");
    int traced = 0;
    for (const std::string& line : traceLines()) {
        traced += line.find(R"("text":"analytics is off")") != std::string::npos;
    }
    EXPECT_EQ(traced, 3);
}

TEST_F(Tracing, TimeScaleChangesAreTracedOnlyWhenTheValueChanges) {
    Time::setTimeScale(0.5f);
    Time::setTimeScale(0.5f);
    Time::setTimeScale(1.0f);
    int changes = 0;
    for (const std::string& line : traceLines()) {
        changes += line.find("\"time_scale\"") != std::string::npos;
    }
    EXPECT_EQ(changes, 2);
}
