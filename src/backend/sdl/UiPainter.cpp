/*
 * Turns a list of resolved UI items into textured or flat quads in screen pixels and draws them
 * through one batch. Each item goes through resolveUiItem, has its y axis flipped for SDL, may be
 * nudged onto whole pixels, and is then queued. The order of the list is the order of drawing, so
 * later items cover earlier ones.
 */
#include "backend/sdl/UiPainter.h"

#include <cmath>

namespace backend::sdl {
namespace {

// In pixels: enough to absorb float rounding in the corners, too little to let a visibly turned or
// scaled text count as upright.
constexpr float Tolerance = 0.01f;

// A text drawn unturned at its own size lands on whole pixels, as it was rendered.
SDL_FPoint snapShift(const SDL_Vertex (&corners)[4], const UiQuad& quad) {
    const SDL_FPoint& bottomLeft = corners[0].position;
    const SDL_FPoint& topLeft = corners[1].position;
    const SDL_FPoint& bottomRight = corners[3].position;
    bool upright =
        std::abs(topLeft.x - bottomLeft.x) < Tolerance && std::abs(bottomRight.y - bottomLeft.y) < Tolerance;
    bool unscaled = std::abs(bottomRight.x - bottomLeft.x - static_cast<float>(quad.textWidth)) < Tolerance &&
                    std::abs(bottomLeft.y - topLeft.y - static_cast<float>(quad.textHeight)) < Tolerance;
    // Images carry a textWidth of 0 and so keep their exact place.
    if (quad.textWidth == 0 || !upright || !unscaled) {
        return {0.0f, 0.0f};
    }
    // One shift serves all four corners, so the quad keeps its size: a top-left corner at (10.3,
    // 20.6) moves by (-0.3, 0.4) to (10, 21).
    return {std::round(topLeft.x) - topLeft.x, std::round(topLeft.y) - topLeft.y};
}

} // namespace

void UiPainter::paint(std::span<const engine::UiDrawItem> items, int screenHeight) {
    auto height = static_cast<float>(screenHeight);
    UiQuad quad;
    for (const engine::UiDrawItem& item : items) {
        // The one quad is reused between items; it is read only after a true result, when every
        // field has been written afresh.
        if (!resolveUiItem(item, 1.0f, textures_, texts_, quad)) {
            continue;
        }
        SDL_Color color = toSdlColor(quad.color.r, quad.color.g, quad.color.b, quad.color.a);
        SDL_Vertex corners[4];
        for (std::size_t i = 0; i < 4; ++i) {
            // The items' y grows upwards and SDL's downwards: on a screen 720 high, y = 20 becomes
            // 700.
            corners[i] = {
                {quad.corners[i].x, height - quad.corners[i].y}, color, {quad.uv[i].x, quad.uv[i].y}};
        }
        SDL_FPoint shift = snapShift(corners, quad);
        for (SDL_Vertex& corner : corners) {
            corner.position.x += shift.x;
            corner.position.y += shift.y;
        }
        batch_.addQuad(quad.texture, SDL_BLENDMODE_BLEND, corners);
    }
    batch_.flush();
}

} // namespace backend::sdl
