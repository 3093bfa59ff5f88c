/*
 * Checks the screen effects reached through the shared publicFun object: camera shake, slow
 * motion, fading text and the device id, along with the components that drive the time scale and
 * the frame rate. The fixture loads a scene whose main camera carries a disabled shake, which
 * publicFun switches on and off. Shake and time scale are linked, since slowing time ends a
 * running shake and blocks new ones until normal speed returns. Tests trigger an effect, step
 * frames and compare the camera, text or clock with its resting state.
 */
#include "feedback/ScreenFeedback.h"

#include "engine/platform/Application.h"
#include "engine/platform/DeviceId.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "feedback/publicFun.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using engine::Rect;
using engine::Vector3;

// The camera's view at rest. A shake shifts the origin and leaves the size at 1 by 1, so equality
// with this value means the view has snapped back.
constexpr Rect FullView{0.0f, 0.0f, 1.0f, 1.0f};

// A level scene whose main camera carries a shake that starts switched off.
class ScreenFeedback : public testing_support::RuntimeFixture {
protected:
    ScreenFeedback() {
        loadScene("Level", [] {
            GameObject* view = GameObject::create("Main Camera");
            view->setTag("MainCamera");
            view->addComponent<engine::Camera>();
            // Starting disabled lets the tests read enabled() as the sign that a shake is running.
            view->addComponent<ShakeCamera>()->setEnabled(false);
        });
        step();
    }
    static engine::Camera& camera() { return *engine::Camera::main(); }
    static ShakeCamera& shake() { return *camera().getComponent<ShakeCamera>(); }
};

TEST_F(ScreenFeedback, AShakeMovesTheViewWithinItsSpreadAndSnapsBackAfterItsTime) {
    publicFun::Instance()->shakeCamera();
    EXPECT_TRUE(shake().isshakeCamera);
    EXPECT_EQ(shake().selfCamera.get(), &camera());
    step();
    EXPECT_FALSE(camera().rect() == FullView);
    // The view is checked on frames 1 to 16, up to about 0.27 s. With the two steps after the
    // loop, 19 frames or about 0.32 s have passed, and by then the shake must have ended and
    // restored the view.
    for (int frame = 0; frame < 16; ++frame) {
        Rect view = camera().rect();
        EXPECT_GE(view.x, -0.005f);
        EXPECT_LE(view.x, 0.01f);
        EXPECT_GE(view.y, -0.005f);
        EXPECT_LE(view.y, 0.01f);
        EXPECT_EQ(view.size(), engine::Vector2(1.0f, 1.0f));
        step();
    }
    step(2);
    EXPECT_EQ(camera().rect(), FullView);
    EXPECT_FALSE(shake().enabled());
    EXPECT_FALSE(shake().isshakeCamera);
}

TEST_F(ScreenFeedback, SlowMotionStopsARunningShakeAtOnceAndNoneStartsUntilItEnds) {
    publicFun& feedback = *publicFun::Instance();
    feedback.shakeCamera();
    step(3);
    feedback.MTimeScale(0.2f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.2f);
    // No frame is stepped after the time scale changes, so the view must be restored within the
    // call itself.
    EXPECT_EQ(camera().rect(), FullView);
    EXPECT_FALSE(shake().enabled());
    // This request is dropped, not queued: the shake stays off until a new call comes at normal
    // speed.
    feedback.shakeCamera();
    EXPECT_FALSE(shake().enabled());
    feedback.MTimeScale(1.0f);
    feedback.shakeCamera();
    EXPECT_TRUE(shake().enabled());
    feedback.disableShakeCamera();
    EXPECT_EQ(camera().rect(), FullView);
}

TEST_F(ScreenFeedback, TheTimeScalerDrivesTheTimeScaleEveryFrame) {
    auto* scaler = GameObject::create("TimeLineCtrl")->addComponent<TimeScaler>();
    scaler->value = 0.3f;
    step();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.3f);
    // The scaler also has to update the permission to shake, so a scale of 0.3 forbids it and 1.0
    // allows it again.
    EXPECT_FALSE(publicFun::Instance()->canShakeCamera);
    scaler->value = 1.0f;
    step();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(publicFun::Instance()->canShakeCamera);
}

TEST_F(ScreenFeedback, AFadedTextIsEmptiedAndMadeWholeAgainWhenTheFadeEnds) {
    GameObject* banner = GameObject::createWith<engine::RectTransform>("Banner");
    auto* text = banner->addComponent<engine::Text>();
    text->setText("Your turn");
    // The low alpha and doubled scale are set on purpose: the fade must start from full opacity
    // whatever the text had before, and must end with the scale back at one.
    text->setColor({1.0f, 0.5f, 0.0f, 0.2f});
    banner->transform()->setLocalScale({2.0f, 2.0f, 2.0f});
    publicFun::Instance()->FadeEffect(banner);
    EXPECT_FLOAT_EQ(text->color().a, 1.0f);
    // One second in, the text is partly faded and still has its words. The 61 frames below bring
    // the total to 121, just over 2 s, by which time the fade has ended.
    step(60);
    EXPECT_GT(text->color().a, 0.05f);
    EXPECT_LT(text->color().a, 0.95f);
    EXPECT_EQ(text->text(), "Your turn");
    step(61);
    EXPECT_EQ(text->text(), "");
    EXPECT_FLOAT_EQ(text->color().a, 1.0f);
    EXPECT_FLOAT_EQ(text->color().g, 0.5f);
    EXPECT_EQ(banner->transform()->localScale(), Vector3::one());
}

TEST_F(ScreenFeedback, TheUtilityIsOnePersistentObjectThatGivesTheDeviceId) {
    publicFun* first = publicFun::Instance();
    EXPECT_EQ(first->gameObject()->name(), "publicFun");
    runtime().catalog().add("Next", [] {});
    runtime().scenes().load("Next");
    // The same pointer must come back after a scene load, because the object is meant to outlive
    // the scene it was first used in.
    EXPECT_EQ(publicFun::Instance(), first);
    EXPECT_EQ(first->getPhoneUUID(), engine::DeviceId::get());
    EXPECT_TRUE(engine::isUuid4(first->getPhoneUUID()));
}

TEST_F(ScreenFeedback, TheFrameRateIsFixedAt60) {
    GameObject::create("FPS")->addComponent<FPSCtrl>();
    step();
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
}

} // namespace
