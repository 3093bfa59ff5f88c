/*
 * Lets a test open one of the game's scenes and work it with keys and with clicks at screen
 * positions. open comes first, since it fills the catalog and then loads the scene from it. press,
 * click and clickWidget feed the input and step, so their effect can be checked as soon as they
 * return.
 */
#pragma once

#include "engine/input/Input.h"
#include "engine/input/InputScriptPlayer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneSystem.h"
#include "engine/time/Clock.h"
#include "engine/ui/RectTransform.h"
#include "scenes/SceneList.h"
#include "support/RuntimeFixture.h"

#include <string>
#include <string_view>

namespace testing_support {

// The game's own scenes and resources, one scene opened; input as a person gives it.
class SceneListFixture : public RuntimeFixture {
protected:
    void open(const std::string& scene) {
        scenes::addScenes(runtime().catalog());
        scenes::addResources(runtime().resources());
        runtime().scenes().load(scene);
        step();
    }

    void press(engine::KeyCode key) {
        runtime().input().keyDown(key);
        step();
        runtime().input().keyUp(key);
        step();
    }

    void click(engine::Vector2 at) {
        runtime().input().mouseMoved(at);
        // Each click is sent both as a touch and as a mouse button, with a step between down and
        // up so that they fall in different frames.
        runtime().input().touchBegan(0, at);
        runtime().input().mouseButton(0, true);
        step();
        runtime().input().touchEnded(0, at);
        runtime().input().mouseButton(0, false);
        step();
    }

    void clickWidget(std::string_view name) {
        engine::GameObject* widget = engine::GameObject::find(name);
        // A failed assertion leaves just this function, and the calling test goes on.
        ASSERT_NE(widget, nullptr) << name;
        auto* rect = dynamic_cast<engine::RectTransform*>(widget->transform());
        ASSERT_NE(rect, nullptr) << name;
        click(rect->screenRect().center());
    }

    // Adding 0.5 before the cast rounds to the nearest whole step, so a quotient of 5.9999 gives 6
    // and not 5.
    void seconds(double duration) { step(static_cast<int>(duration / FrameStep + 0.5)); }

    std::string report() { return scenes::sceneReport(runtime().clock().frameCount()).value_or("(no report)"); }

    std::string activeScene() { return runtime().scenes().active().name(); }
};

} // namespace testing_support
