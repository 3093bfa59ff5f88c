/*
 * Tests the samples recorded for one object, first as plain data and then in a running scene.
 * GetPosBetween and GetRotBetween work on a time-keyed list and need no object, so those tests
 * pass nullptr and fill the lists by hand. Start, Stop and Play hang on the scene's
 * SupportBehavior, whose physics and frame updates drive the recording and the replay. An end
 * callback tells the caller that a replay is over, and several tests check that it comes just
 * once.
 */
#include "tools/recorder/RecordStateList.h"

#include "tools/recorder/RecorderFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using engine::Quaternion;
using engine::Vector3;

// Samples at 0, 0.02 and 0.04 s with x at 0, 1 and 2; the recording began at x = 7.
std::shared_ptr<RecordStateList> threeSamples() {
    auto list = std::make_shared<RecordStateList>(nullptr);
    // Set to a value that no sample has, so that a result of 7 can only be the starting position.
    list->lastPos = {7.0f, 0.0f, 0.0f};
    for (int k = 0; k < 3; ++k) {
        list->pos.add(0.02f * static_cast<float>(k), {static_cast<float>(k), 0.0f, 0.0f});
    }
    return list;
}

TEST(RecordStateList, PositionsBlendBetweenTheSamplesAroundATime) {
    auto list = threeSamples();
    struct Case {
        float t;
        float x;
        bool ended;
    };
    // 0.03 lies halfway between the samples 1 and 2, so 1.5. A time before the first sample gives
    // that sample, while the last sample's time or later ends the replay and returns the start.
    for (Case c : {Case{0.03f, 1.5f, false}, Case{0.02f, 1.0f, false}, Case{0.0f, 0.0f, false},
                   Case{-0.01f, 0.0f, false}, Case{0.039f, 1.95f, false}, Case{0.04f, 7.0f, true},
                   Case{0.05f, 7.0f, true}}) {
        bool ended = false;
        Vector3 at = list->GetPosBetween(c.t, list->pos, [&] { ended = true; });
        EXPECT_FLOAT_EQ(at.x, c.x) << "t = " << c.t;
        EXPECT_EQ(ended, c.ended) << "t = " << c.t;
    }
}

TEST(RecordStateList, ASampleTimeGivesThatSampleExactly) {
    auto list = threeSamples();
    // Compared exactly: on a key the blend must add no rounding.
    EXPECT_EQ(list->GetPosBetween(0.02f, list->pos, [] {}).x, 1.0f);
}

TEST(RecordStateList, OneSampleEndsAtOnceAndNoSamplesGiveTheStartWithoutEnding) {
    auto list = std::make_shared<RecordStateList>(nullptr);
    list->lastPos = {7.0f, 0.0f, 0.0f};
    int ended = 0;
    EXPECT_EQ(list->GetPosBetween(0.0f, list->pos, [&] { ++ended; }), Vector3(7.0f, 0.0f, 0.0f));
    EXPECT_EQ(ended, 0);
    list->pos.add(0.0f, {1.0f, 0.0f, 0.0f});
    // A single sample is first and last at once, so even a time before it counts as the end.
    EXPECT_EQ(list->GetPosBetween(-1.0f, list->pos, [&] { ++ended; }), Vector3(7.0f, 0.0f, 0.0f));
    EXPECT_EQ(ended, 1);
}

TEST(RecordStateList, RotationsBlendAlongTheShorterWayAndStayUnitLength) {
    auto list = std::make_shared<RecordStateList>(nullptr);
    list->rot.add(0.0f, Quaternion::euler(0, 0, 0));
    list->rot.add(0.02f, Quaternion::euler(0, 90, 0));
    list->rot.add(0.04f, Quaternion::euler(0, 100, 0));
    Quaternion half = list->GetRotBetween(0.01f, list->rot, [] {});
    // Only the two neighbours of 0.01 matter, 0 and 90 degrees; the sample at 100 takes no part.
    EXPECT_EQ(half, Quaternion::euler(0, 45, 0));
    EXPECT_FLOAT_EQ(Quaternion::dot(half, half), 1.0f);
}

TEST(RecordStateList, ATakenKeyIsAnErrorThatKeepsTheFirstSample) {
    auto list = threeSamples();
    // Times are unique keys, and a second add does not overwrite the first.
    EXPECT_THROW(list->pos.add(0.02f, {9.0f, 0.0f, 0.0f}), std::invalid_argument);
    EXPECT_EQ(list->pos.size(), 3u);
    EXPECT_EQ(list->GetPosBetween(0.02f, list->pos, [] {}).x, 1.0f);
}

using RecordStateListScene = testing_support::RecorderScene;

TEST_F(RecordStateListScene, RecordingSamplesEveryPhysicsStepFromKeyZero) {
    build({1});
    auto list = std::make_shared<RecordStateList>(child(0, 0)->gameObject());
    list->Start();
    step(5, Step);
    // Start takes the sample at key 0 and the five physics steps add one each.
    ASSERT_EQ(list->pos.size(), 6u);
    EXPECT_FLOAT_EQ(list->pos.keys().front(), 0.0f);
    EXPECT_NEAR(list->pos.keys().back(), 0.1f, 1e-5f);
    EXPECT_NEAR(list->pos.values().back().x - list->pos.values().front().x, 0.1f, 1e-5f);
    list->Stop();
    step(5, Step);
    EXPECT_EQ(list->pos.size(), 6u);
    EXPECT_TRUE(list->stoped);
}

TEST_F(RecordStateListScene, AReplayThatEndsInItsFirstFrameCallsBackOnce) {
    build({1});
    auto list = std::make_shared<RecordStateList>(child(0, 0)->gameObject());
    list->Start();
    int ended = 0;
    // Only the sample at key 0 exists, so the replay is over in its first frame.
    list->Play([&] { ++ended; }, 1.0f);
    step(5, Step);
    EXPECT_EQ(ended, 1);
    // The replay has taken itself off the update event; if it stayed there, it could call back
    // again in the later frames.
    EXPECT_EQ(SupportBehavior::inst->m_onUpdate.size(), 0u);
}

TEST_F(RecordStateListScene, ADisposedListEndsItsReplayOnce) {
    build({1});
    auto list = std::make_shared<RecordStateList>(child(0, 0)->gameObject());
    list->Start();
    step(5, Step);
    list->Dispose();
    int ended = 0;
    list->Play([&] { ++ended; }, 1.0f);
    step(5, Step);
    // A disposed list still reports its end, so a caller that waits for it is not left hanging.
    EXPECT_EQ(ended, 1);
}

TEST_F(RecordStateListScene, AnEndCallbackThatFailsIsLoggedAsAReplayError) {
    build({1});
    auto list = std::make_shared<RecordStateList>(child(0, 0)->gameObject());
    list->Start();
    step(3, Step);
    list->Play([] { throw std::runtime_error("no score board"); }, 1.0f);
    // The last key is 0.06 s, so ten frames of 0.02 s run well past the end. The exception must
    // not escape from step.
    step(10, Step);
    EXPECT_TRUE(traced(R"("level":"error","text":"!Error!no score board")"));
}

TEST(RecordStateListWithoutScene, RecordingNeedsASupportBehavior) {
    engine::Runtime runtime; // and no scene with the service
    auto list = std::make_shared<RecordStateList>(nullptr);
    // Both calls need the service and fail at once, not at a later frame.
    EXPECT_THROW(list->Start(), std::logic_error);
    EXPECT_THROW(list->Play([] {}, 1.0f), std::logic_error);
}

} // namespace
