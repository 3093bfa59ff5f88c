#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"

#include <array>
#include <span>
#include <vector>

namespace engine {

// One thing for a backend to draw on top of everything drawn before it. Positions are world
// positions: on an overlay canvas x and y are screen pixels with the origin at the bottom-left and
// y up (z plays no part); on a world-space canvas they are points of the scene. The pointers and
// spans stay valid until the widgets change (draw the list right after building it).
struct UiDrawItem {
    enum class Kind { Image, Text };

    Kind kind = Kind::Image;
    // The drawn quad: bottom-left, top-left, top-right, bottom-right (a turned widget turns it).
    std::array<Vector3, 4> corners{};
    // The quad's own size in the widget's units (pixels of its canvas) before any scaling or
    // turning: texts are laid out in it, so a scaled label grows with its letters.
    Vector2 size;
    // The widget's colour with the alpha of its canvas groups applied.
    Color color;

    // Images. Without a sprite the quad is filled with the colour. `source` is the part of the
    // sprite's texture to draw, in texture pixels (origin top-left), already cut by the fill.
    const Sprite* sprite = nullptr;
    Rect source;

    // Texts: coloured runs, laid out in a rectangle of `size` that is mapped onto the quad.
    std::span<const TextRun> runs;
    int fontSize = 0;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1.0f;

    // A run's own colour (from a colour tag) or the text's, with the item's alpha applied.
    Color runColor(const TextRun& run) const {
        return run.color ? run.color->withAlpha(run.color->a * color.a) : color;
    }
    // The screen-aligned bounds of the quad's x and y.
    Rect bounds() const {
        float xMin = corners[0].x, xMax = corners[0].x, yMin = corners[0].y, yMax = corners[0].y;
        for (const Vector3& c : corners) {
            xMin = c.x < xMin ? c.x : xMin;
            xMax = c.x > xMax ? c.x : xMax;
            yMin = c.y < yMin ? c.y : yMin;
            yMax = c.y > yMax ? c.y : yMax;
        }
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }
};

// The widgets of one world-space canvas. A backend draws them through the camera as one layer, in
// list order, placed among the scene's surfaces by the depth of `center`.
struct WorldCanvasItems {
    // The middle of the canvas's rectangle, in world space.
    Vector3 center;
    std::vector<UiDrawItem> items;
};

} // namespace engine
