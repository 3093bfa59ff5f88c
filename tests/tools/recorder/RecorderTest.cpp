/*
 * Covers whole recordings: Record samples the direct children of each root, StopRecord ends that,
 * and ReplayRecord plays the samples back by real time and calls back once the last root is done.
 * Recorders wait in the static allRecords between these calls, and the list is emptied when a
 * replay finishes. A root's own behaviours are off during the replay, as they would move the
 * children against it. Recordings run in frames of 0.02 s with one physics step each, while most
 * replays use the default 1/60 s frames, so they fall between samples.
 */
#include "tools/recorder/Recorder.h"

#include "engine/scene/Instantiate.h"
#include "tools/recorder/RecorderFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::Quaternion;
using engine::Vector3;

class RecorderReplay : public testing_support::RecorderScene {
protected:
    // Records the roots for `seconds` of physics steps.
    void record(double seconds) {
        Recorder::Record(roots);
        // Adding 0.5 rounds to the nearest step, as a quotient just below a whole number would
        // otherwise lose one.
        step(static_cast<int>(seconds / Step + 0.5), Step);
        Recorder::StopRecord();
    }
    void replay(float speed) {
        Recorder::ReplayRecord(speed, [this] { ++replaysEnded; });
    }

    int replaysEnded = 0;
};

TEST_F(RecorderReplay, EachDirectChildIsRecordedInChildOrder) {
    build({3});
    record(0.2);
    ASSERT_EQ(Recorder::allRecords.size(), 1u);
    const std::vector<Recorder::Entry>& records = Recorder::allRecords.front()->records;
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[2].first.get(), child(0, 2)->gameObject());
    // Ten steps of 0.02 s plus the sample at key 0.
    EXPECT_EQ(records[2].second->pos.size(), 11u);
}

TEST_F(RecorderReplay, AReplayRetracesTheMovesInRealTimeWithTheRootsBehaviourOff) {
    build({2});
    Vector3 start = child(0, 1)->position();
    record(1.0);
    replay(1.0f);
    EXPECT_FALSE(drifts[0]->enabled());
    // The children are back at the start before a single frame has run.
    EXPECT_EQ(child(0, 1)->position(), start);
    step(30); // half a second of real time
    // 30 frames are 0.5 s, so the recorded drift has reached 0.5 units, 45 degrees and a scale of
    // 1 + 0.5 * 0.5 = 1.25.
    EXPECT_NEAR(child(0, 1)->position().x, start.x + 0.5f, 1e-3f);
    EXPECT_EQ(child(0, 1)->rotation(), Quaternion::euler(0, 45, 0));
    EXPECT_NEAR(child(0, 1)->localScale().x, 1.25f, 1e-3f);
    EXPECT_EQ(replaysEnded, 0);
}

TEST_F(RecorderReplay, AFinishedReplayPutsEveryChildBackAndCallsBackOnce) {
    build({2});
    engine::Transform* item = child(0, 0);
    Vector3 start = item->position();
    record(0.5);
    ASSERT_GT(item->position().x, start.x + 0.4f);
    struct State {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
        bool moving;
    };
    std::vector<State> atCallback;
    Recorder::ReplayRecord(1.0f, [&] {
        // The state has to be caught inside the callback: Drift is on again by then and moves the
        // children in the physics steps that follow.
        atCallback.push_back({item->position(), item->rotation(), item->localScale(), drifts[0]->enabled()});
    });
    // The recording lasts 30 frames at 1x, so 40 are enough to finish it.
    step(40);
    ASSERT_EQ(atCallback.size(), 1u);
    EXPECT_EQ(atCallback[0].position, start);
    EXPECT_EQ(atCallback[0].rotation, Quaternion::identity());
    EXPECT_EQ(atCallback[0].scale, Vector3::one());
    EXPECT_TRUE(atCallback[0].moving);
    EXPECT_TRUE(Recorder::allRecords.empty());
    step(10);
    EXPECT_EQ(atCallback.size(), 1u);
}

struct SpeedCase {
    float speed;
    int frames; // of 1/60 s
};

class RecorderSpeed : public RecorderReplay, public ::testing::WithParamInterface<SpeedCase> {};

// A recording of one second ends after one second of real time at 1x and half of it at 2x.
TEST_P(RecorderSpeed, TheSpeedDividesTheRealTimeAReplayLasts) {
    build({1});
    record(1.0);
    replay(GetParam().speed);
    // Stops two frames short and then goes one frame past the expected end, which leaves room for
    // rounding in the summed frame times.
    step(GetParam().frames - 2);
    EXPECT_EQ(replaysEnded, 0);
    step(3);
    EXPECT_EQ(replaysEnded, 1);
}

INSTANTIATE_TEST_SUITE_P(RecorderReplay, RecorderSpeed, ::testing::Values(SpeedCase{1.0f, 60}, SpeedCase{2.0f, 30}),
                         [](const ::testing::TestParamInfo<SpeedCase>& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // frame count is used and not the speed, which has a decimal point.
                             return "InFrames" + std::to_string(info.param.frames);
                         });

TEST_F(RecorderReplay, SeveralRootsCallBackOnceAfterTheLastHasBeenReset) {
    build({2, 1, 3});
    std::vector<Vector3> starts;
    for (std::size_t r = 0; r < roots.size(); ++r) {
        for (engine::Transform* item : roots[r]->transform()->children()) {
            starts.push_back(item->position());
        }
    }
    record(0.3);
    std::vector<Vector3> atCallback;
    Recorder::ReplayRecord(2.0f, [&] {
        ++replaysEnded;
        for (engine::GameObject* root : roots) {
            // Visits the children in the same order as the loop that filled starts, so the two
            // lists can be compared directly.
            for (engine::Transform* item : root->transform()->children()) {
                atCallback.push_back(item->position());
            }
        }
    });
    step(30);
    EXPECT_EQ(replaysEnded, 1);
    EXPECT_EQ(atCallback, starts);
}

TEST_F(RecorderReplay, AnObjectDestroyedWhileRecordingIsLeftOutOfTheReplay) {
    build({3});
    Recorder::Record(roots);
    step(5, Step);
    // Held here because the replay drops this entry, and the test still looks at the list after
    // the object has gone.
    std::shared_ptr<RecordStateList> doomed = Recorder::allRecords.front()->records[1].second;
    engine::destroy(child(0, 1)->gameObject());
    step(5, Step);
    EXPECT_TRUE(doomed->isDispose);
    EXPECT_TRUE(doomed->stoped);
    std::size_t samples = doomed->pos.size();
    step(5, Step);
    // Its samples stop growing although the recording of the other children goes on.
    EXPECT_EQ(doomed->pos.size(), samples);
    Recorder::StopRecord();
    replay(1.0f);
    // The entry is removed as the replay begins, which leaves two of three.
    EXPECT_EQ(Recorder::allRecords.front()->records.size(), 2u);
    step(40);
    EXPECT_EQ(replaysEnded, 1);
}

TEST_F(RecorderReplay, AnObjectDestroyedDuringTheReplayEndsItsPartOfIt) {
    build({2});
    record(0.5);
    replay(1.0f);
    step(5);
    // Five of about 30 frames have played. The lost child must still count as finished, or the
    // callback would never come.
    engine::destroy(child(0, 0)->gameObject());
    step(40);
    EXPECT_EQ(replaysEnded, 1);
}

TEST_F(RecorderReplay, ARootWithoutChildrenDoesNotHoldUpTheReplay) {
    build({0, 2});
    record(0.2);
    replay(1.0f);
    step(20);
    EXPECT_EQ(replaysEnded, 1);
    // The empty root had its behaviour switched off too, and must get it back even though it has
    // no child whose replay could end.
    EXPECT_TRUE(drifts[0]->enabled());
}

TEST_F(RecorderReplay, NothingRecordedCallsBackAtOnce) {
    build({1});
    replay(1.0f);
    // No step is taken: with nothing to play, the callback runs inside ReplayRecord.
    EXPECT_EQ(replaysEnded, 1);
}

TEST_F(RecorderReplay, ABehaviourThatWasOffStaysOffAfterTheReplay) {
    build({1});
    drifts[0]->setEnabled(false);
    record(0.2);
    replay(1.0f);
    step(20);
    EXPECT_EQ(replaysEnded, 1);
    // The replay restores the state it found and does not simply switch everything on.
    EXPECT_FALSE(drifts[0]->enabled());
}

TEST_F(RecorderReplay, ARecordingStartedByTheEndCallbackIsKept) {
    build({1});
    record(0.2);
    // The callback runs while the old replay is finishing, so its clean-up must not take the new
    // recording with it.
    Recorder::ReplayRecord(1.0f, [this] { Recorder::Record(roots); });
    step(20);
    ASSERT_EQ(Recorder::allRecords.size(), 1u);
    // The frames left after the callback have already added samples, so only the growth over the
    // next five steps is checked.
    std::size_t samples = Recorder::allRecords.front()->records.front().second->pos.size();
    step(5, Step);
    EXPECT_EQ(Recorder::allRecords.front()->records.front().second->pos.size(), samples + 5);
}

TEST_F(RecorderReplay, RecordingAgainDuringAReplayEndsItAndTheRootsMoveAgain) {
    build({1});
    record(0.5);
    replay(1.0f);
    step(5);
    Recorder::Record(roots);
    // The replay had switched Drift off; Record brings it back at once, without waiting for a
    // frame.
    EXPECT_TRUE(drifts[0]->enabled());
    float x = child(0, 0)->position().x;
    step(5, Step);
    EXPECT_NEAR(child(0, 0)->position().x, x + 0.1f, 1e-4f);
    // A replay that is cut short does not call its end callback.
    EXPECT_EQ(replaysEnded, 0);
}

TEST_F(RecorderReplay, RecordingARootAgainStopsTheEntriesItReplaces) {
    build({2});
    auto recorder = std::make_shared<Recorder>(roots[0]);
    recorder->StartRecord();
    step(3, Step);
    std::shared_ptr<RecordStateList> first = recorder->records.front().second;
    recorder->StartRecord();
    step(3, Step);
    EXPECT_TRUE(first->stoped);
    // One subscription for each of the two children; if the replaced entries were still listening,
    // there would be four.
    EXPECT_EQ(SupportBehavior::inst->m_onFixedUpdate.size(), 2u);
}

TEST_F(RecorderReplay, RecordingWithoutTheSceneServiceRecordsNothingAndSaysSo) {
    build({2}, false);
    Recorder::Record(roots);
    EXPECT_TRUE(Recorder::allRecords.empty());
    EXPECT_TRUE(traced("no SupportBehavior in the scene"));
    replay(1.0f);
    // Since nothing was kept, the replay ends at once, even without the service.
    EXPECT_EQ(replaysEnded, 1);
}

} // namespace
