#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace engine {

// Lays an overlay canvas out for one reference resolution on every screen, as phone UIs are: put
// beside the Canvas, it makes the canvas measure the screen in reference pixels, scaled by one
// factor, the smaller of the screen's width and height over the reference's. The whole reference
// rectangle therefore always fits on the screen, the longer side gets the extra room, and widgets
// anchored to corners, edges and the centre keep their places and proportions. World positions
// stay screen pixels: only the canvas's own transform carries the scale.
class CanvasScaler final : public Component {
public:
    Vector2 referenceResolution{1280.0f, 720.0f};

    // The factor for a screen of `screen` pixels; 1 for an empty reference or screen.
    static float scaleFactorFor(Vector2 screen, Vector2 reference);
    float scaleFactor() const;
};

} // namespace engine
