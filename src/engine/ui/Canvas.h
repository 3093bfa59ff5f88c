#pragma once

#include "engine/scene/Component.h"

namespace engine {

class RectTransform;

// The root of a UI tree: an overlay on the whole screen at scale 1, so a widget's world position
// is its screen position in pixels. Its rectangle follows engine::Screen's size (checked at
// every layout update), which moves and stretches the anchored widgets below. Put it on a root
// object made with GameObject::createWith<RectTransform>. Canvases with a higher sorting order
// are drawn above (and hit before) the others.
class Canvas : public Component {
public:
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }
    RectTransform* rectTransform() const;

    void awake() override;
    void onEnable() override;
    void onDisable() override;

    // Sizes the canvas rectangle to the screen when the screen has changed.
    void fitScreen();

    // Brings every canvas and layout group up to date at once.
    static void forceUpdateCanvases();

private:
    int sortingOrder_ = 0;
};

} // namespace engine
