/*
 * Checks an arrow that slides its texture and removes itself after a set life span. The fixture
 * adds the arrow to a scene that is already running, and the tests step frames of 1/60 s.
 */
#include "prototypes/curve/Arrow.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

namespace {

class ArrowEffect : public testing_support::RuntimeFixture {
protected:
    ArrowEffect() {
        loadScene("Arrows", [] {});
        // Half a second equals the life span set below, so an arrow that measured its age from the
        // scene's start would vanish too early.
        step(30); // the arrow comes into a scene that has been running
        engine::GameObject* object = engine::GameObject::create("Arrow");
        renderer = object->addComponent<engine::MeshRenderer>();
        renderer->material().setMainTextureOffset({0.0f, 0.7f});
        arrow = object->addComponent<Arrow>();
        arrow->textureSpeed = 6.0f;
        arrow->lifeSpan = 0.5f;
        handle = object;
    }

    engine::MeshRenderer* renderer = nullptr;
    Arrow* arrow = nullptr;
    // Turns false once the object is destroyed, whereas the raw pointers above must not be used
    // after that.
    engine::Ref<engine::GameObject> handle;
};

TEST_F(ArrowEffect, TheTextureSlidesTowardsMinusTwoByTheFrameShareOfItsSpeed) {
    step();
    EXPECT_FLOAT_EQ(renderer->material().mainTextureOffset().x, -0.2f); // a tenth of the way at 60 fps
    EXPECT_FLOAT_EQ(renderer->material().mainTextureOffset().y, 0.0f);
    step();
    // The second step covers a tenth of the remaining 1.8, so the offset goes from -0.2 to -0.38
    // and the slide slows as it nears -2.
    EXPECT_FLOAT_EQ(renderer->material().mainTextureOffset().x, -0.38f);
}

TEST_F(ArrowEffect, TheArrowRemovesItselfItsLifeSpanAfterItsFirstFrame) {
    step(30); // its first frame and 0.48 s more
    EXPECT_TRUE(handle);
    step(2);
    EXPECT_FALSE(handle);
}

} // namespace
