#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTestSupport.h"

using namespace engine;

namespace {

// An overlay canvas (from the fixture) beside a world-space canvas of 100 x 20 pixels at 0.01
// world units per pixel, centred on `center`: the floating HP bar of a fighter.
class WorldCanvas : public testing_support::UiFixture {
protected:
    RectTransform* worldCanvas(Vector3 center, float unitsPerPixel = 0.01f) {
        GameObject* object = GameObject::createWith<RectTransform>("HpCanvas");
        auto* made = object->addComponent<Canvas>();
        made->setRenderMode(Canvas::RenderMode::WorldSpace);
        RectTransform* rect = rectOf(object);
        rect->setSizeDelta({100, 20});
        rect->setPosition(center);
        rect->setLocalScale(Vector3::one() * unitsPerPixel);
        return rect;
    }

    std::vector<WorldCanvasItems> worldItems() {
        std::vector<WorldCanvasItems> items;
        UiSystem::current().buildWorldDrawList(items);
        return items;
    }
};

void expectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

} // namespace

TEST_F(WorldCanvas, ItsWidgetsAreMeasuredInWorldUnitsAndLeaveTheOverlayList) {
    RectTransform* hp = worldCanvas({2, 3, 4});
    Image* fill = imageWidget("Fill", {0, 0, 100, 20}, hp)->gameObject()->getComponent<Image>();
    fill->setType(Image::Type::Filled);
    fill->setFillAmount(0.5f);
    imageWidget("OnScreen", {0, 0, 10, 10});
    step();

    std::vector<UiDrawItem> overlay;
    UiSystem::current().buildDrawList(overlay);
    ASSERT_EQ(overlay.size(), 1u);

    std::vector<WorldCanvasItems> world = worldItems();
    ASSERT_EQ(world.size(), 1u);
    expectNear(world[0].center, {2, 3, 4});
    ASSERT_EQ(world[0].items.size(), 1u);
    const UiDrawItem& bar = world[0].items[0];
    expectNear(bar.corners[0], {1.5f, 2.9f, 4}); // the canvas's bottom-left, half a unit left
    expectNear(bar.corners[2], {2.0f, 3.1f, 4}); // half filled: ends in the middle
    EXPECT_FLOAT_EQ(bar.size.x, 50);
    EXPECT_FLOAT_EQ(bar.size.y, 20);

    hp->setRotation(Quaternion::euler(0, 90, 0)); // turned to face a camera on the left
    expectNear(worldItems()[0].items[0].corners[0], {2, 2.9f, 4.5f});
}

TEST_F(WorldCanvas, ItKeepsItsOwnSizeWhenTheScreenChanges) {
    RectTransform* hp = worldCanvas({0, 0, 0});
    runtime().application().screenWidth = 640;
    step();
    EXPECT_FLOAT_EQ(hp->sizeDelta().x, 100);
    EXPECT_FLOAT_EQ(rectOf(canvasObject)->sizeDelta().x, 640);
}

TEST_F(WorldCanvas, PointersNeverHitItsWidgets) {
    // At one world unit per pixel over the screen's own coordinates: an overlay widget here would be hit.
    RectTransform* hp = worldCanvas({100, 100, 0}, 1.0f);
    auto* log =
        imageWidget("Bar", {0, 0, 100, 20}, hp)->gameObject()->addComponent<testing_support::PointerLog>();
    step();
    EXPECT_EQ(UiSystem::current().raycast({100, 100}), nullptr);

    press({100, 100});
    EXPECT_FALSE(EventSystem::current().isPointerOverGameObject(0));
    release({100, 100});
    EXPECT_TRUE(log->events.empty());
}
