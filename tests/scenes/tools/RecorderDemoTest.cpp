/*
 * Drives the recorder demo by its keys and checks its phase, its report and the bodies it records.
 * The constructor opens the scene, and R starts and stops a recording which the number keys then
 * replay. Time passes through seconds, so each wait has to outlast the replay it covers.
 */
#include "engine/ui/Text.h"
#include "scenes/SceneListFixture.h"
#include "scenes/tools/BouncingBodies.h"
#include "scenes/tools/RecorderDemoKeys.h"
#include "tools/recorder/Recorder.h"
#include "tools/recorder/SupportBehavior.h"

#include <gtest/gtest.h>

namespace {

using scenes::recorderDemo::BouncingBodies;
using scenes::recorderDemo::RecorderDemoKeys;

class RecorderDemo : public testing_support::SceneListFixture {
protected:
    RecorderDemo() {
        open("RecorderDemo");
        keys = engine::GameObject::find("RecorderDemo")->getComponent<RecorderDemoKeys>();
    }
    // The records are static and outlive the scene, so they are cleared to keep one test's
    // recordings out of the next.
    ~RecorderDemo() override { Recorder::allRecords.clear(); }

    engine::Transform* body(int index) { return engine::GameObject::find("Bodies")->transform()->getChild(index); }
    BouncingBodies* bouncing() { return keys->bodies.get(); }

    RecorderDemoKeys* keys = nullptr;
};

TEST_F(RecorderDemo, TheSceneServiceSitsOnAnObjectOfItsOwnApartFromTheRecordedRoots) {
    ASSERT_TRUE(SupportBehavior::inst);
    EXPECT_EQ(SupportBehavior::inst->gameObject()->name(), "SupportBehavior");
    for (const auto& root : keys->roots) {
        EXPECT_EQ(root->getComponent<SupportBehavior>(), nullptr);
    }
}

TEST_F(RecorderDemo, AReplayStopsTheBodiesOwnMotionAndEndsWhereRecordingBegan) {
    engine::Vector3 start = body(0)->position();
    press(engine::KeyCode::R);
    seconds(1.5);
    // Without real movement the check for a return to the start would prove nothing.
    ASSERT_NE(body(0)->position(), start);
    press(engine::KeyCode::R);
    press(engine::KeyCode::Alpha1);
    EXPECT_EQ(keys->phase, RecorderDemoKeys::Phase::Replaying);
    // The bodies' own motion is off during the replay, as both would otherwise move the same
    // objects; it must be on again afterwards.
    EXPECT_FALSE(bouncing()->enabled());
    // A little longer than the 1.5 seconds recorded, so the replay has ended.
    seconds(1.6);
    EXPECT_EQ(keys->phase, RecorderDemoKeys::Phase::Idle);
    EXPECT_TRUE(bouncing()->enabled());
    EXPECT_NE(report().find("1 replay(s)"), std::string::npos) << report();
    EXPECT_NE(report().find("5 of 5 objects back where recording began"), std::string::npos) << report();
    EXPECT_EQ(engine::GameObject::find("Ball(Clone)"), nullptr); // the pale copies have gone
}

TEST_F(RecorderDemo, AtTwiceTheSpeedTheReplayTakesHalfTheRecordedTime) {
    press(engine::KeyCode::R);
    seconds(1.0);
    press(engine::KeyCode::Alpha2); // stops the recording too
    // One second at double speed takes 0.5, so 0.6 is enough here but would be too short at normal
    // speed.
    seconds(0.6);
    EXPECT_EQ(keys->phase, RecorderDemoKeys::Phase::Idle);
    EXPECT_NE(report().find("replayed at 2x in 0.5"), std::string::npos) << report();
}

TEST_F(RecorderDemo, ReplayingBeforeRecordingSaysSo) {
    press(engine::KeyCode::Alpha1);
    EXPECT_EQ(keys->phase, RecorderDemoKeys::Phase::Idle);
    EXPECT_EQ(keys->status->text(), "Nothing recorded yet: press R first");
    EXPECT_NE(report().find("0 replay(s)"), std::string::npos);
}

} // namespace
