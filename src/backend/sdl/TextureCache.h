#pragma once

#include "backend/sdl/SdlHandles.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <map>
#include <memory>
#include <utility>

namespace backend::sdl {

// The renderer's copies of the engine's images. A texture is uploaded on first use and again
// whenever its pixels change; copies not used for a while, or whose image is gone, are dropped.
class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

    // Null (with one error line) if the renderer refuses the image.
    SDL_Texture* get(const std::shared_ptr<engine::Texture>& texture);
    // The image shifted by `offset` (in image widths and heights) with wrap-around, which is what
    // sampling it at coordinates plus the offset shows: SDL's renderers clamp instead of repeating.
    SDL_Texture* shifted(const std::shared_ptr<engine::Texture>& texture, engine::Vector2 offset);

    // Called once per frame after drawing.
    void endFrame();

private:
    struct Key {
        const engine::Texture* texture;
        int shiftX;
        int shiftY;
        auto operator<=>(const Key&) const = default;
    };
    struct Entry {
        std::weak_ptr<engine::Texture> source;
        std::uint64_t revision = 0;
        TextureHandle uploaded;
        std::uint64_t lastUsed = 0;
    };

    SDL_Texture* find(const std::shared_ptr<engine::Texture>& texture, int shiftX, int shiftY);

    SDL_Renderer* renderer_;
    std::map<Key, Entry> entries_;
    std::uint64_t frame_ = 0;
};

// Makes an SDL texture of RGBA pixels (row 0 at the top), blended and sampled nearest, so every
// renderer shows the same pixels. Null (with one error line) on failure.
TextureHandle uploadPixels(SDL_Renderer* renderer, int width, int height, const std::uint8_t* rgba);

} // namespace backend::sdl
