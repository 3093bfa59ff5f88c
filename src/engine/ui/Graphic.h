#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/scene/Component.h"
#include "engine/tween/Fadable.h"
#include "engine/ui/UiDrawItem.h"

#include <vector>

namespace engine {

class RectTransform;

// Something a canvas draws in its object's rectangle: texts and images. Drawn in hierarchy
// order (a parent before its children, siblings in order), so the last drawn is on top and is
// the one a pointer hits. Only raycast targets are hit. Fading drives the colour's alpha.
class Graphic : public Component, public Fadable {
public:
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool target) { raycastTarget_ = target; }

    float alpha() const override { return color_.a; }
    void setAlpha(float alpha) override { color_.a = alpha; }

    // The object's rectangle transform; null when the object has a plain transform.
    RectTransform* rectTransform() const;

    // A graphic is drawn and hit while enabled: a subclass that overrides these calls them.
    void onEnable() override;
    void onDisable() override;

    // Appends what to draw for the rectangle `localRect` of `rect`, with `groupAlpha` the alpha
    // of the canvas groups around it.
    virtual void appendDrawItems(const RectTransform& rect, const Rect& localRect, float groupAlpha,
                                 std::vector<UiDrawItem>& out) const = 0;

protected:
    explicit Graphic(Color color) : color_(color) {}

private:
    Color color_;
    bool raycastTarget_ = true;
};

} // namespace engine
