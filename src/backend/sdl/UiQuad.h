#pragma once

#include "backend/sdl/TextCache.h"
#include "backend/sdl/TextureCache.h"
#include "engine/math/Vector3.h"
#include "engine/ui/UiDrawItem.h"

#include <array>

namespace backend::sdl {

// What one UI draw item puts on the screen: a quad (bottom-left, top-left, top-right,
// bottom-right, in the item's world space) filled with a colour or a texture.
struct UiQuad {
    std::array<engine::Vector3, 4> corners;
    std::array<engine::Vector2, 4> uv; // SDL's texture coordinates: origin at the top-left
    SDL_Texture* texture = nullptr;
    engine::Color color;
    // A text drawn 1:1 could be put on whole pixels; its texture is this many pixels.
    int textWidth = 0;
    int textHeight = 0;
};

// Resolves an image to its sprite's texture or its colour, and a text to its cached texture
// placed in the item's rectangle by the text's alignment. `textScale` is the texture pixels per
// unit of the rectangle. False when the item shows nothing.
bool resolveUiItem(const engine::UiDrawItem& item, float textScale, TextureCache& textures, TextCache& texts,
                   UiQuad& out);

} // namespace backend::sdl
