/*
 * Follows a marker through its life: it spins and pulses until its lifespan is over, then shrinks
 * and destroys its own object. Tests reach the object through a Ref, which turns false once the
 * object is gone.
 */
#include "tools/MarkerBehaviour.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/time/Clock.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class MarkerLife : public testing_support::RuntimeFixture {
protected:
    MarkerBehaviour* make(float spinRate, float pulseAmount) {
        loadScene("Markers", [] {});
        // The settings are made in the prefab's builder because canSpin and canScale are already
        // worked out when instantiate returns.
        engine::Prefab prefab("Marker", [spinRate, pulseAmount] {
            engine::GameObject* marker = engine::GameObject::create("Marker");
            auto* behaviour = marker->addComponent<MarkerBehaviour>();
            behaviour->spinRate = spinRate;
            behaviour->scalePulseAmount = pulseAmount;
            behaviour->shrinkRate = 6.0f;
            behaviour->markerLifespan = 0.5f;
            return marker;
        });
        engine::GameObject* made = engine::instantiate(prefab);
        handle = made;
        return made->getComponent<MarkerBehaviour>();
    }

    engine::Ref<engine::GameObject> handle;
};

TEST_F(MarkerLife, ItSpinsAndPulsesAroundItsInitialScaleWhileItLives) {
    MarkerBehaviour* marker = make(90.0f, 0.25f);
    EXPECT_TRUE(marker->canSpin);
    EXPECT_TRUE(marker->canScale);
    EXPECT_FLOAT_EQ(marker->shrinkScale, 1.0f);
    step(12);
    // The pulse follows the game clock, not the marker's age, so the time is read from the clock.
    float expected = std::sin(engine::Time::time() * 3.0f) * 0.25f + 1.0f;
    EXPECT_FLOAT_EQ(handle->transform()->localScale().x, expected);
    // 12 frames of 1/60 s are 0.2 s, and 90 * 0.2 = 18 degrees.
    EXPECT_NEAR(handle->transform()->localEulerAngles().y, 18.0f, 1e-3f);
    EXPECT_FALSE(marker->isShrinking);
}

TEST_F(MarkerLife, AfterItsLifespanItShrinksAwayAndRemovesItself) {
    MarkerBehaviour* marker = make(0.0f, 0.25f);
    // 31 frames are 0.517 s, just past the 0.5 s lifespan: shrinking has begun but the object
    // still exists.
    step(31);
    ASSERT_TRUE(handle);
    EXPECT_TRUE(marker->isShrinking);
    EXPECT_FALSE(marker->canScale);
    EXPECT_LT(handle->transform()->localScale().x, 1.0f);
    step(60);
    EXPECT_FALSE(handle);
}

TEST_F(MarkerLife, WithoutSpinRateOrPulseItNeitherTurnsNorPulses) {
    MarkerBehaviour* marker = make(0.0f, 0.0f);
    EXPECT_FALSE(marker->canSpin);
    EXPECT_FALSE(marker->canScale);
    step(12);
    // Compared with the exact starting values, as neither effect should have touched the
    // transform.
    EXPECT_EQ(handle->transform()->localScale(), engine::Vector3::one());
    EXPECT_EQ(handle->transform()->localRotation(), engine::Quaternion::identity());
}

} // namespace
