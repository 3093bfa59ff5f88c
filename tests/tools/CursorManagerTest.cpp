/*
 * Runs a cursor object through real input frames: it follows the point under the mouse, and a
 * press of "Fire1" plays a sound and drops a marker at the cursor. The manager keeps its markers
 * in activeMarkers, oldest first, and the limit tests watch how that list grows and shrinks. Each
 * test calls build first, which also runs the start-up frame, and then feeds input one frame at a
 * time, since a press counts in the frame in which the button goes down.
 */
#include "tools/CursorManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/ToneSynthesis.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::Vector3;

// A camera looking straight down at a ground whose top is y = 0; the mouse is at the screen's
// centre, over the ground's origin. The cursor object starts at (3, 4, 5).
class CursorScene : public testing_support::RuntimeFixture {
protected:
    // The manager's fields are set inside the scene loader, so they are in place before its first
    // frame runs.
    void build(int limit, bool destroyOldest, bool withContainer = false) {
        loadScene("Cursor", [this, limit, destroyOldest, withContainer] {
            GameObject* view = GameObject::create("Main Camera");
            view->setTag("MainCamera");
            view->addComponent<engine::Camera>();
            view->transform()->setPosition({0, 10, 0});
            view->transform()->setEulerAngles({90, 0, 0});
            GameObject* ground = GameObject::create("Ground");
            // The box is 1 high and centred at -0.5, which puts its top at y = 0, where the mouse
            // ray lands.
            ground->transform()->setPosition({0, -0.5f, 0});
            ground->addComponent<engine::BoxCollider>()->setSize({20, 1, 20});
            if (withContainer) {
                container = GameObject::create("EffectContainer");
            }
            GameObject* cursor = GameObject::create("Cursor");
            cursor->transform()->setPosition({3, 4, 5});
            source = cursor->addComponent<engine::AudioSource>();
            source->setClip(engine::synthesizeTone("click", {.seconds = 0.1f}));
            manager = cursor->addComponent<CursorManager>();
            manager->clickAudio = source->clip();
            manager->markerLimit = limit;
            manager->destroyOldestMarker = destroyOldest;
            manager->axisPair = AxisPair::XZ;
            manager->clickMarker = engine::Prefab("ClickMarker", [] { return GameObject::create("ClickMarker"); });
        });
        runtime().input().mouseMoved({640, 360});
        // Runs start-up and moves the cursor from (3, 4, 5) to the mouse before a test clicks.
        step();
    }
    void press() {
        runtime().input().mouseButton(0, true);
        step();
    }
    // The frame with the button up is needed for the next press to count as a new one.
    void release() {
        runtime().input().mouseButton(0, false);
        step();
    }
    void click() {
        press();
        release();
    }
    std::vector<std::string> markerNames() const {
        std::vector<std::string> names;
        for (const auto& marker : manager->activeMarkers) {
            // An entry whose object has been destroyed tests false, so it is shown as "(gone)" and
            // its name is not read.
            names.push_back(marker ? marker->name() : "(gone)");
        }
        return names;
    }

    CursorManager* manager = nullptr;
    engine::AudioSource* source = nullptr;
    GameObject* container = nullptr;
};

TEST_F(CursorScene, AClickSetsANumberedMarkerUnderTheCursorInTheEffectContainer) {
    build(20, false);
    click();
    ASSERT_EQ(markerNames(), std::vector<std::string>{"ClickMarker.1"});
    engine::Transform* marker = manager->activeMarkers.front()->transform();
    // x and z come from the ground point under the mouse, while y = 4 is kept from the cursor's
    // own height.
    EXPECT_EQ(marker->position(), Vector3(0.0f, 4.0f, 0.0f));
    EXPECT_EQ(marker->parent(), manager->effectContainer.get());
    // The scene was built without a container, so the manager made this one itself.
    EXPECT_EQ(manager->effectContainer->gameObject()->name(), "EffectContainer");
    // The click took two frames, about 0.033 s, and the tone lasts 0.1 s, so it is still sounding.
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(CursorScene, AnEffectContainerAlreadyInTheSceneIsUsed) {
    build(20, false, true);
    EXPECT_EQ(manager->effectContainer.get(), container->transform());
}

TEST_F(CursorScene, OnceTheLimitIsReachedNoMarkerIsEverMadeWithoutRemovingTheOldest) {
    build(2, false);
    click();
    click();
    EXPECT_EQ(markerNames().size(), 2u);
    click();
    click();
    // Clicks three and four changed nothing: the list still holds the first two markers.
    EXPECT_EQ(markerNames(), (std::vector<std::string>{"ClickMarker.1", "ClickMarker.2"}));
}

TEST_F(CursorScene, AtTheLimitAClickRemovesTheOldestInsteadAndTheNextClickMakesOneAgain) {
    build(2, true);
    click();
    press(); // the second marker fills the list
    runtime().input().mouseButton(0, false);
    // A second binding of the same button gives a new press without a frame in between; waiting
    // for the mouse button to come up would let the removal happen first.
    runtime().input().keyDown(engine::KeyCode::LeftControl); // "Fire1" again, in the frame the list is full
    step();
    EXPECT_EQ(markerNames(), std::vector<std::string>{"ClickMarker.2"});
    runtime().input().keyUp(engine::KeyCode::LeftControl);
    runtime().input().mouseButton(0, true);
    step();
    // The number in the name is the list's length plus one at the time of the click, here 1 + 1 =
    // 2, so names can repeat after a removal.
    EXPECT_EQ(markerNames(), (std::vector<std::string>{"ClickMarker.2", "ClickMarker.2"}));
    step(); // removing the oldest needs no click
    EXPECT_EQ(markerNames().size(), 1u);
}

TEST_F(CursorScene, ALimitOfZeroMeansNoLimit) {
    build(0, false);
    click();
    click();
    click();
    // A limit of 0 switches the check off; otherwise an empty list would already count as full.
    EXPECT_FALSE(manager->limitMarkers);
    EXPECT_EQ(markerNames().size(), 3u);
}

TEST_F(CursorScene, TheCursorFollowsTheMouseInItsPlaneAndKeepsItsOtherCoordinate) {
    struct Case {
        AxisPair pair;
        Vector3 expected;
    };
    build(20, false);
    // The mouse is over (0, 0, 0), so the two axes of the pair become 0 and the third keeps its
    // value: y = 4, x = 3, then z = 5.
    for (Case c : {Case{AxisPair::XZ, {0, 4, 0}}, Case{AxisPair::YZ, {3, 0, 0}}, Case{AxisPair::XY, {0, 0, 5}}}) {
        // The case before has moved the cursor, so each one starts again from the same place.
        manager->transform()->setPosition({3, 4, 5});
        manager->axisPair = c.pair;
        step();
        EXPECT_EQ(manager->transform()->position(), c.expected) << static_cast<int>(c.pair);
    }
}

} // namespace
