#pragma once

#include "engine/scene/Component.h"

namespace engine {

class RectTransform;

// The root of a UI tree. In the default overlay mode it covers the whole screen at scale 1, so a
// widget's world position is its screen position in pixels; its rectangle follows
// engine::Screen's size (checked at every layout update), which moves and stretches the anchored
// widgets below; a CanvasScaler beside it scales the canvas so its rectangle measures the screen
// in reference pixels. Canvases with a higher sorting order are drawn above (and hit before) the
// others.
//
// In world space the canvas is an object of the scene: its rectangle keeps its own size, and its
// widgets are measured in its pixels under its transform (a local scale of 0.01 makes 100 pixels
// one world unit), so a turned and scaled canvas floats over a fighter. Its widgets are drawn
// through the camera, depth-sorted with the scene, and pointers never hit them.
//
// Put a canvas on a root object made with GameObject::createWith<RectTransform>.
class Canvas : public Component {
public:
    enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }
    RenderMode renderMode() const { return renderMode_; }
    void setRenderMode(RenderMode mode);
    bool isWorldSpace() const { return renderMode_ == RenderMode::WorldSpace; }
    RectTransform* rectTransform() const;

    void awake() override;
    void onEnable() override;
    void onDisable() override;

    // Sizes an overlay canvas's rectangle to the screen when the screen has changed.
    void fitScreen();

    // Brings every canvas and layout group up to date at once.
    static void forceUpdateCanvases();

private:
    int sortingOrder_ = 0;
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
};

} // namespace engine
