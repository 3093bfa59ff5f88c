/*
 * Registers the canvas with the UiSystem while it is enabled and fits an overlay canvas to the
 * screen. The fit runs on awake and on a render mode change, and returns without effect when the
 * object has no RectTransform.
 */
#include "engine/ui/Canvas.h"

#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/scene/FinalCast.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

RectTransform* Canvas::rectTransform() const {
    return finalCast<RectTransform>(transform());
}

void Canvas::awake() {
    if (!rectTransform()) {
        Diagnostics::error("canvas \"" + gameObject()->name() +
                           "\" needs an object made with GameObject::createWith<RectTransform>");
        return;
    }
    fitScreen();
}

void Canvas::onEnable() {
    UiSystem::current().addCanvas(*this);
    EventSystem::current();
}

void Canvas::onDisable() {
    UiSystem::current().removeCanvas(*this);
}

void Canvas::setRenderMode(RenderMode mode) {
    renderMode_ = mode;
    fitScreen();
}

void Canvas::fitScreen() {
    RectTransform* rect = rectTransform();
    if (!rect || isWorldSpace()) {
        return;
    }
    Vector2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    const CanvasScaler* scaler = getComponent<CanvasScaler>();
    float scale = scaler ? scaler->scaleFactor() : 1.0f;
    rect->setPivot({0.5f, 0.5f});
    if (rect->localScale() != Vector3{scale, scale, 1.0f}) {
        rect->setLocalScale({scale, scale, 1.0f});
    }
    // Divided by the scale so that size times scale covers the screen: 1920x1080 at scale 1.5
    // gives 1280x720 canvas units. With the pivot at the centre, the position is then half the
    // screen.
    rect->setSizeDelta(screen * (1.0f / scale));
    rect->setAnchoredPosition(screen * 0.5f);
}

void Canvas::forceUpdateCanvases() {
    UiSystem::current().updateLayout();
}

} // namespace engine
