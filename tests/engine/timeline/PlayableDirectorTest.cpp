/*
 * Plays small timelines through a director and checks its clock, its state, the objects it drives
 * and the order of the hooks it calls. The fixture loads a scene holding the director, a dial and
 * a canvas; a test then sets an asset, binds objects to tracks by stream name where it needs them,
 * calls play() and advances with step(), one frame of 1/60 s at a time. Custom clips leave their
 * traces in a journal shared by the whole file, so a test can compare the full sequence of hooks
 * at its end.
 */
#include "engine/timeline/PlayableDirector.h"

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"
#include "support/RuntimeFixture.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

// A stand-in for a property a cut-scene drives (a time scaler's value, a canvas group's alpha).
class Dial : public Component {
public:
    float value = 1.0f;
};

// Lives at namespace scope because clip factories create the behaviours and hand the test no
// pointer to them. It outlasts a single test, so the fixture empties it before each one.
std::vector<std::string> journal;

// Writes its hooks into the journal; processFrame only once per clip, to keep the journal short.
class Probe : public PlayableBehaviour {
public:
    explicit Probe(std::string name) : name_(std::move(name)) {}
    void onGraphStart(const PlayableFrame&) override { note("graphStart"); }
    void onBehaviourPlay(const PlayableFrame& frame) override {
        // Turns seconds into whole frames. Rounding absorbs clip starts that fall between frames:
        // a clip from 0.26 s is first seen at frame 16, 0.267 s, which is 0.4 frames in and prints
        // as 0.
        note("play@" + std::to_string(static_cast<int>(std::lround(frame.localTime * 60))));
    }
    void processFrame(const PlayableFrame&) override {
        if (!processed_) {
            // Not reset by a pause, so a resumed probe writes "play" again but no second "frame".
            processed_ = true;
            note("frame");
        }
    }
    void onBehaviourPause(const PlayableFrame&) override { note("pause"); }
    void onGraphStop(const PlayableFrame&) override { note("graphStop"); }

private:
    void note(const std::string& hook) { journal.push_back(name_ + ":" + hook); }
    std::string name_;
    bool processed_ = false;
};

class Directors : public testing_support::RuntimeFixture {
protected:
    Directors() {
        journal.clear();
        // The pointers are filled inside the load callback, so the objects belong to the loaded
        // scene and the tests can use them without stepping first.
        loadScene("Level", [this] {
            director = GameObject::create("TimeLineCtrl")->addComponent<PlayableDirector>();
            dial = director->gameObject()->addComponent<Dial>();
            canvas = GameObject::create("Canvas");
        });
    }

    // Tests reach the tracks by index, so the order here matters: 0 is the float track, 1 the
    // activation track. Both end at 1.0 s, which gives the timeline its duration when none is set.
    std::shared_ptr<TimelineAsset> slowMotion() {
        auto timeline = std::make_shared<TimelineAsset>("Slow");
        timeline->addFloatTrack("TimeLineManager", AnimationCurve{{0.0f, 1.0f}, {0.5f, 0.2f}, {1.0f, 1.0f}},
                                floatSetter<Dial>([](Dial& d, float v) { d.value = v; }));
        // The arguments are start and end, not start and length: the object is active from 0.5 s
        // to 1.0 s.
        timeline->addActivationTrack("UI").addClip(0.5, 1.0);
        return timeline;
    }

    PlayableDirector* director = nullptr;
    Dial* dial = nullptr;
    GameObject* canvas = nullptr;
};

} // namespace

TEST_F(Directors, APlayRunsForTheDurationAndStopsAtTheEnd) {
    director->setPlayableAsset(slowMotion());
    EXPECT_DOUBLE_EQ(director->duration(), 1.0);
    director->play();
    EXPECT_EQ(director->state(), PlayState::Playing);
    step(30);
    EXPECT_NEAR(director->time(), 0.5, 1e-9);
    // Frame 59 is at 0.983 s, just short of the end. The next two steps go to 61 frames, so the
    // result does not hang on whether sixty added frame times round to slightly under 1.0.
    step(29);
    EXPECT_EQ(director->state(), PlayState::Playing);
    step(2);
    EXPECT_EQ(director->state(), PlayState::Stopped);
    // Stopping rewinds the clock, so the end time cannot be read back afterwards.
    EXPECT_DOUBLE_EQ(director->time(), 0.0);
    EXPECT_TRUE(traced(R"("event":"timeline_played","object":"TimeLineCtrl","timeline":"Slow")"));
    EXPECT_TRUE(traced(R"("event":"timeline_stopped","object":"TimeLineCtrl","timeline":"Slow")"));
}

TEST_F(Directors, AFloatTrackDrivesItsBoundPropertyAlongTheCurve) {
    auto timeline = slowMotion();
    // The cast holds only because slowMotion() adds its float track first.
    static_cast<FloatTrack&>(*timeline->tracks()[0]).setValueOnStop(1.0f);
    director->setPlayableAsset(timeline);
    // The binding is the game object, while the setter wants a Dial; the component is found on the
    // bound object.
    director->setGenericBinding("TimeLineManager", director->gameObject());
    director->play();
    EXPECT_FLOAT_EQ(dial->value, 1.0f) << "the start is evaluated at once";
    step(15);
    // 15 frames are 0.25 s, halfway between the keys 1.0 and 0.2, hence 0.6. Frame 45 lies halfway
    // up the other side and gives 0.6 again.
    EXPECT_NEAR(dial->value, 0.6f, 1e-4f);
    step(15);
    EXPECT_NEAR(dial->value, 0.2f, 1e-4f);
    step(15);
    EXPECT_NEAR(dial->value, 0.6f, 1e-4f);
    // Stopped at 0.75 s, where the curve gives 0.6, so a dial at 1.0 can come only from the value
    // on stop.
    director->stop();
    EXPECT_FLOAT_EQ(dial->value, 1.0f) << "the value on stop is written";
}

TEST_F(Directors, AnActivationTrackKeepsItsObjectActiveInsideItsClipsOnly) {
    auto timeline = slowMotion();
    // Leaves half a second after the clip. Without it the play would be over by frame 62, and the
    // inactive canvas would say nothing about a clip ending during a play.
    timeline->setDuration(1.5);
    director->setPlayableAsset(timeline);
    director->setGenericBinding("UI", canvas);
    director->play();
    EXPECT_FALSE(canvas->activeSelf());
    step(31);
    EXPECT_TRUE(canvas->activeSelf());
    step(31);
    EXPECT_FALSE(canvas->activeSelf());

    director->stop(); // left as it was: inactive
    auto& track = static_cast<ActivationTrack&>(*timeline->tracks()[1]);
    track.setPostPlayback(PostPlayback::Revert);
    // The canvas is inactive when this play starts and active at frame 40, 0.667 s, so the revert
    // has a real change to undo.
    director->play();
    step(40);
    director->stop();
    EXPECT_FALSE(canvas->activeSelf()) << "reverted to its state at the start of the play";
    track.setPostPlayback(PostPlayback::Active);
    // Stopped at time 0, before the clip, where the track holds the canvas inactive. Only the
    // post-playback setting can switch it on.
    director->play();
    director->stop();
    EXPECT_TRUE(canvas->activeSelf());
}

TEST_F(Directors, CustomClipHooksComeInTheirDocumentedOrder) {
    auto timeline = std::make_shared<TimelineAsset>("CloseUp");
    CustomTrack& track = timeline->addCustomTrack("Camera");
    track.addClip(0.0, 0.5, [] { return std::make_shared<Probe>("A"); });
    track.addClip(0.26, 1.0, [] { return std::make_shared<Probe>("B"); });
    director->setPlayableAsset(timeline);
    // Both behaviours get their graph start here, before the first clip plays, although the second
    // clip begins only at 0.26 s.
    director->play();
    step(20); // B starts at 0.26 s
    director->pause();
    // Paused frames must not move the clock: after them the first clip resumes at local frame 20
    // and the second at 4, since 0.333 - 0.26 s is 4.4 frames.
    step(5);
    director->play(); // resumes
    step(20);         // A ends at 0.5 s
    // The first clip was already paused when it ended, so stop() pauses just the second one, then
    // sends graph stop to both.
    director->stop(); // B still plays
    EXPECT_THAT(journal, ElementsAre("A:graphStart", "B:graphStart", "A:play@0", "A:frame", "B:play@0",
                                     "B:frame", "A:pause", "B:pause", "A:play@20", "B:play@4", "A:pause",
                                     "B:pause", "A:graphStop", "B:graphStop"));
}

TEST_F(Directors, AHookMayStopItsOwnDirector) {
    class Stopper : public PlayableBehaviour {
    public:
        // Calls back into the director from a hook that it is running itself, so the stop arrives
        // in the middle of its pass over the tracks.
        void onBehaviourPlay(const PlayableFrame& frame) override { frame.director.stop(); }
        void onGraphStop(const PlayableFrame&) override { journal.push_back("stopped"); }
    };
    auto timeline = std::make_shared<TimelineAsset>();
    // The stopping track comes first, so the other track still has a playing clip when the stop
    // arrives, and must receive its pause and graph stop.
    timeline->addCustomTrack("Camera").addClip(0.5, 1.0, [] { return std::make_shared<Stopper>(); });
    timeline->addCustomTrack("Camera").addClip(0.0, 1.0, [] { return std::make_shared<Probe>("P"); });
    director->setPlayableAsset(timeline);
    director->play();
    step(31);
    EXPECT_EQ(director->state(), PlayState::Stopped);
    // Each track runs its own stop steps, in track order.
    EXPECT_THAT(journal,
                ElementsAre("P:graphStart", "P:play@0", "P:frame", "stopped", "P:pause", "P:graphStop"));
}

TEST_F(Directors, AnimationTracksDriveTheAnimatorBoundByStreamName) {
    auto controller = std::make_shared<AnimatorController>();
    controller->addState({.name = "idle", .loop = true});
    controller->addState({.name = "jumpKick"});
    controller->addTransition(
        {std::string(AnimatorController::AnyState), "jumpKick", {AnimatorCondition::trigger("jumpKick")}});
    // 0.79 s ends between two frames: the last stretch of the flight must not be lost.
    auto flight = std::make_shared<AnimationClip>("flight", 0.79f);
    // Root motion runs along the clip's own +z. The turn of -90 degrees about y maps it to world
    // -x, which is why the checks expect negative x. Frame 47 is at 0.783 s and frame 48 at 0.8 s,
    // so the end falls between them.
    flight->setRootMotion(Vector3Curve::linear(0.0f, Vector3::zero(), 0.79f, {0, 0, 1}));
    GameObject* fighter = GameObject::create("Fighter");
    fighter->transform()->setEulerAngles({0, -90, 0}); // facing -x
    auto* animator = fighter->addComponent<Animator>();
    animator->setController(controller);
    animator->setApplyRootMotion(false); // the cut-scene carries the body all the same

    auto timeline = std::make_shared<TimelineAsset>("JumpKick");
    // The clip is given no end, so it runs for its own 0.79 s. Trigger and clip share one track
    // and therefore show up as a single output.
    timeline->addAnimationTrack("Player").addTrigger(0.1, "jumpKick").addClip(0.0, flight);
    director->setPlayableAsset(timeline);
    ASSERT_EQ(director->outputs().size(), 1u);
    EXPECT_EQ(director->outputs()[0].streamName, "Player");
    EXPECT_EQ(director->outputs()[0].kind, TrackKind::Animation);
    // A component can be bound directly, as here, as well as a game object.
    director->setGenericBinding("Player", animator);
    director->play();
    step(5);
    EXPECT_TRUE(animator->getCurrentAnimatorStateInfo(0).isName("idle"));
    // The trigger is due at 0.1 s, which is frame 6. Looking at frames 5 and 7 keeps clear of
    // rounding on the boundary.
    step(2);
    EXPECT_TRUE(animator->getCurrentAnimatorStateInfo(0).isName("jumpKick"));
    step(17);
    // 24 frames are 0.4 s of a 0.79 s flight one unit long.
    EXPECT_NEAR(fighter->transform()->position().x, -0.4f / 0.79f, 1e-3f);
    step(40);
    EXPECT_TRUE(fighter->transform()->position() == Vector3(-1, 0, 0));
    EXPECT_EQ(director->state(), PlayState::Stopped);
}

TEST_F(Directors, ScaledTimeStretchesAPlayAndLoopingStartsItOver) {
    director->setPlayableAsset(slowMotion());
    Time::setTimeScale(0.5f);
    director->play();
    step(100);
    // At half speed 100 frames advance 0.833 s, still inside the timeline, so the loop plays no
    // part yet.
    EXPECT_NEAR(director->time(), 0.5 * 100 / 60, 1e-9);
    director->stop();
    // The time scale is still 0.5. Only unscaled time brings 100 frames to 1.667 s, past the end
    // and 0.667 s into the second pass.
    director->setTimeUpdateMode(DirectorUpdateMode::UnscaledGameTime);
    director->setWrapMode(DirectorWrapMode::Loop);
    director->setGenericBinding("UI", canvas);
    director->play();
    step(100);
    EXPECT_EQ(director->state(), PlayState::Playing);
    EXPECT_NEAR(director->time(), 100.0 / 60 - 1.0, 1e-9);
    EXPECT_TRUE(canvas->activeSelf()) << "0.67 s into the second pass lies inside the clip again";
}

TEST_F(Directors, DeactivatingTheDirectorStopsItAndAnInactiveOneDoesNotStart) {
    auto timeline = std::make_shared<TimelineAsset>();
    timeline->addCustomTrack("Camera").addClip(0.0, 1.0, [] { return std::make_shared<Probe>("P"); });
    director->setPlayableAsset(timeline);
    director->play();
    step(3);
    // The stop happens within setActive(): the state is read with no step in between.
    director->gameObject()->setActive(false);
    EXPECT_EQ(director->state(), PlayState::Stopped);
    // The journal shows one graph start only, so this refused play does not even build up its
    // behaviours' hooks.
    director->play();
    EXPECT_EQ(director->state(), PlayState::Stopped);
    EXPECT_THAT(journal, ElementsAre("P:graphStart", "P:play@0", "P:frame", "P:pause", "P:graphStop"));
}
