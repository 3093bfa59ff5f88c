#pragma once

#include "backend/sdl/GeometryBatch.h"
#include "backend/sdl/UiQuad.h"

#include <span>

namespace backend::sdl {

// Draws the overlay canvases' items over the scene, in list order.
class UiPainter {
public:
    UiPainter(SDL_Renderer* renderer, TextureCache& textures, TextCache& texts)
        : batch_(renderer), textures_(textures), texts_(texts) {}

    void paint(std::span<const engine::UiDrawItem> items, int screenHeight);
    void setObserver(GeometryObserver observer) { batch_.setObserver(std::move(observer)); }

private:
    GeometryBatch batch_;
    TextureCache& textures_;
    TextCache& texts_;
};

} // namespace backend::sdl
