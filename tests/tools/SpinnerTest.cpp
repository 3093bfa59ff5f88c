/*
 * Checks that the turn is about the object's own axis and runs on scaled game time.
 */
#include "tools/Spinner.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

namespace {

using SpinnerScene = testing_support::RuntimeFixture;

TEST_F(SpinnerScene, ItTurnsAboutItsOwnVerticalBySpinRatePerSecondOfGameTime) {
    Spinner* spinner = nullptr;
    loadScene("Spin", [&] {
        engine::GameObject* top = engine::GameObject::create("Top");
        top->transform()->setEulerAngles({0, 0, 90}); // lying on its side: its vertical is the world's -x
        spinner = top->addComponent<Spinner>();
        spinner->spinRate = 90.0f;
    });
    step(30);
    // 30 frames are 0.5 s, so 45 degrees. The turn is multiplied on the right, which makes it
    // about the tilted object's own axis.
    EXPECT_EQ(spinner->transform()->rotation(), engine::Quaternion::euler(0, 0, 90) * engine::Quaternion::euler(0, 45, 0));
    engine::Time::setTimeScale(0.5f);
    step(30);
    // At half speed the same 30 frames add only 22.5 degrees.
    EXPECT_EQ(spinner->transform()->rotation(), engine::Quaternion::euler(0, 0, 90) * engine::Quaternion::euler(0, 67.5f, 0));
}

} // namespace
