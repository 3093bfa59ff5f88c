/*
 * Starts tweens on a transform, a fadable widget or a plain value and steps the runtime to see
 * where they land and when they complete. A tween is advanced by the frames of step(), each 1/60
 * s, and is tied to the object it was started on, through which it can be killed or completed and
 * with which it ends. Many durations are chosen to fall between two frames, so that the last step
 * overshoots and has to be clamped to the target.
 */
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/time/Clock.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"
#include "support/RuntimeFixture.h"

using namespace engine;

namespace {

// A stand-in for a widget with an opacity.
class Glass : public Component, public Fadable {
public:
    float alpha() const override { return alpha_; }
    void setAlpha(float alpha) override { alpha_ = alpha; }
    float alpha_ = 1.0f;
};

class Tweens : public testing_support::RuntimeFixture {
protected:
    Tweens() {
        loadScene("S", [this] { body = GameObject::create("Body")->transform(); });
    }
    Transform* body = nullptr;
};

} // namespace

TEST_F(Tweens, AMoveEndsExactlyOnItsTargetAndCompletesOnce) {
    int completions = 0;
    tween::move(*body, {3, 0, 0}, 0.49f).onComplete([&] { ++completions; });
    step(15);
    EXPECT_GT(body->position().x, 1.5f); // the default easing is ahead of linear halfway
    EXPECT_LT(body->position().x, 3.0f);
    // 0.49 s lies between frame 29 (0.483 s) and frame 30 (0.5 s), so the last step overshoots.
    // The steps after it would expose a second completion.
    step(15);
    EXPECT_TRUE(body->position() == Vector3(3, 0, 0));
    step(5);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, TweensRunOnScaledTimeUnlessToldOtherwise) {
    Transform* other = GameObject::create("Other")->transform();
    Time::setTimeScale(0.5f);
    tween::move(*body, {1, 0, 0}, 0.5f).setEase(Ease::Linear);
    tween::move(*other, {1, 0, 0}, 0.5f).setEase(Ease::Linear).setUnscaled();
    // Half a second of real time is 0.25 s of scaled time, so the first tween is halfway while the
    // unscaled one has finished.
    step(30);
    EXPECT_NEAR(body->position().x, 0.5f, 1e-3f);
    EXPECT_NEAR(other->position().x, 1.0f, 1e-6f);
}

TEST_F(Tweens, AZeroLengthTweenLandsAtTheNextTweenStep) {
    tween::move(*body, {2, 0, 0}, 0.0f);
    EXPECT_TRUE(body->position() == Vector3::zero());
    step();
    EXPECT_TRUE(body->position() == Vector3(2, 0, 0));
}

TEST_F(Tweens, KillStopsWithoutCompletingAndCompleteJumpsToTheEnd) {
    int completions = 0;
    tween::scale(*body, 2.0f, 1.0f).onComplete([&] { ++completions; });
    step(3);
    // Returns how many tweens were ended. The scale stays where the third frame left it.
    EXPECT_EQ(tween::kill(*body), 1);
    Vector3 stopped = body->localScale();
    step(3);
    EXPECT_TRUE(body->localScale() == stopped);
    EXPECT_EQ(completions, 0);

    tween::localMove(*body, {0, 5, 0}, 1.0f).onComplete([&] { ++completions; });
    // Takes effect inside the call, callback included, with no step needed.
    EXPECT_EQ(tween::complete(*body), 1);
    EXPECT_TRUE(body->localPosition() == Vector3(0, 5, 0));
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, AFadeDrivesTheAlphaOfItsWidget) {
    auto* glass = body->gameObject()->addComponent<Glass>();
    TweenHandle fade = tween::fade(*glass, 0.0f, 0.19f);
    EXPECT_TRUE(fade.isActive());
    step(12);
    EXPECT_FLOAT_EQ(glass->alpha(), 0.0f);
    EXPECT_FALSE(fade.isActive());
}

TEST_F(Tweens, ATweenWhoseTargetIsDestroyedEndsQuietly) {
    int completions = 0;
    tween::move(*body, {1, 0, 0}, 1.0f).onComplete([&] { ++completions; });
    step();
    destroy(body->gameObject());
    // 70 frames outlast the one-second tween, so a completion would have come by now if
    // destruction had not ended it.
    step(70);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(runtime().tweens().activeCount(), 0u);
}

TEST_F(Tweens, ValueTweensReportEveryStepAndEndOnTheirOwner) {
    std::vector<float> values;
    tween::value(*body, 10.0f, 20.0f, 0.04f, [&](float v) { values.push_back(v); }).setEase(Ease::Linear);
    step(4);
    // Frames come at 0.0167, 0.033 and 0.05 s; the third passes 0.04 s and reports the end value,
    // and the fourth step reports nothing.
    ASSERT_EQ(values.size(), 3u);
    EXPECT_FLOAT_EQ(values.back(), 20.0f);
}

TEST_F(Tweens, ACompletionMayStartTheNextTween) {
    // The callback adds a tween while the finished one is being handled. Both moves need about 12
    // frames together, so 20 leave room to spare.
    tween::move(*body, {1, 0, 0}, 0.1f).onComplete([this] { tween::move(*body, {1, 1, 0}, 0.1f); });
    step(20);
    EXPECT_TRUE(body->position() == Vector3(1, 1, 0));
}
