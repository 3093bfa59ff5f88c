#pragma once

#include "engine/input/Input.h"
#include "engine/math/Rect.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "support/RuntimeFixture.h"

#include <string>
#include <vector>

namespace testing_support {

// A runtime with one canvas on a 1280 x 720 screen, and helpers to build widgets and touch them.
class UiFixture : public RuntimeFixture {
protected:
    UiFixture() {
        canvasObject = engine::GameObject::createWith<engine::RectTransform>("Canvas");
        canvas = canvasObject->addComponent<engine::Canvas>();
    }

    // A new screen size, taken by the canvases at the next frame, which runs.
    void resizeScreen(int width, int height) {
        runtime().application().screenWidth = width;
        runtime().application().screenHeight = height;
        step();
    }

    engine::RectTransform* rectOf(engine::GameObject* object) {
        return dynamic_cast<engine::RectTransform*>(object->transform());
    }

    // An object whose rectangle is `area` measured from its parent's bottom-left corner.
    engine::RectTransform* widget(const std::string& name, engine::Rect area,
                                  engine::Transform* parent = nullptr) {
        engine::GameObject* object = engine::GameObject::createWith<engine::RectTransform>(name);
        auto* rect = rectOf(object);
        rect->setParent(parent ? parent : canvasObject->transform(), false);
        rect->setAnchors({0, 0}, {0, 0});
        rect->setPivot({0, 0});
        rect->setSizeDelta(area.size());
        rect->setAnchoredPosition(area.position());
        return rect;
    }

    // The same with an image that pointers hit.
    engine::RectTransform* imageWidget(const std::string& name, engine::Rect area,
                                       engine::Transform* parent = nullptr) {
        engine::RectTransform* rect = widget(name, area, parent);
        rect->gameObject()->addComponent<engine::Image>();
        return rect;
    }

    void press(engine::Vector2 at, int finger = 0) {
        runtime().input().touchBegan(finger, at);
        step();
    }
    void moveTo(engine::Vector2 to, int finger = 0) {
        runtime().input().touchMoved(finger, to);
        step();
    }
    void release(engine::Vector2 at, int finger = 0) {
        runtime().input().touchEnded(finger, at);
        step();
    }

    engine::GameObject* canvasObject = nullptr;
    engine::Canvas* canvas = nullptr;
};

// Writes down every pointer event its object receives ("down", "drag", ...); while `follow` is
// set it moves its object to the pointer on every drag, as a dragged card does.
class PointerLog : public engine::Component,
                   public engine::PointerEnterHandler,
                   public engine::PointerExitHandler,
                   public engine::PointerDownHandler,
                   public engine::PointerUpHandler,
                   public engine::PointerClickHandler,
                   public engine::DragHandler,
                   public engine::EndDragHandler {
public:
    void onPointerEnter(const engine::PointerEventData& data) override { note("enter", data); }
    void onPointerExit(const engine::PointerEventData& data) override { note("exit", data); }
    void onPointerDown(const engine::PointerEventData& data) override { note("down", data); }
    void onPointerUp(const engine::PointerEventData& data) override { note("up", data); }
    void onPointerClick(const engine::PointerEventData& data) override { note("click", data); }
    void onEndDrag(const engine::PointerEventData& data) override { note("endDrag", data); }
    void onDrag(const engine::PointerEventData& data) override {
        note("drag", data);
        if (follow) {
            transform()->setPosition(engine::Vector3(data.position));
        }
    }

    bool follow = false;
    std::vector<std::string> events;
    std::vector<engine::PointerEventData> data;

private:
    void note(const char* event, const engine::PointerEventData& received) {
        events.emplace_back(event);
        data.push_back(received);
    }
};

inline void expectRect(const engine::Rect& actual, const engine::Rect& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.width, expected.width, tolerance);
    EXPECT_NEAR(actual.height, expected.height, tolerance);
}

} // namespace testing_support
