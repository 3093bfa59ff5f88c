#pragma once

#include "backend/sdl/FontCache.h"
#include "backend/sdl/SdlHandles.h"
#include "engine/ui/UiDrawItem.h"

#include <cstdint>
#include <string>
#include <unordered_map>

namespace backend::sdl {

// A label rendered into a texture. Its pixels carry the runs' colours and their own alpha; the
// label's alpha is left to the vertices, so a fading label keeps its texture.
struct CachedText {
    TextureHandle texture;
    int width = 0;      // pixels
    int height = 0;     // pixels
    float scale = 1.0f; // texture pixels per unit of the label's rectangle
    std::uint64_t lastUsed = 0;
};

// Labels as textures, rendered once and reused while their text, colours, size and layout stay
// the same; labels not drawn for a while are dropped.
class TextCache {
public:
    TextCache(SDL_Renderer* renderer, FontCache& fonts) : renderer_(renderer), fonts_(fonts) {}

    // The text of a draw item laid out in its rectangle, rendered at `scale` pixels per unit of
    // that rectangle (1 on an overlay canvas; more for a world-space label seen up close). Null
    // when it shows nothing.
    const CachedText* get(const engine::UiDrawItem& item, float scale = 1.0f);

    // Called once per frame after drawing.
    void endFrame();
    // How many label textures have been rendered so far.
    std::uint64_t renders() const { return renders_; }

private:
    void writeKey(const engine::UiDrawItem& item, int pixelSize, int wrapPixels);
    void render(CachedText& entry, const engine::UiDrawItem& item, int pixelSize, int wrapPixels);

    SDL_Renderer* renderer_;
    FontCache& fonts_;
    std::unordered_map<std::string, CachedText> entries_;
    std::string key_; // reused, so a label found in the cache costs no allocation
    std::uint64_t frame_ = 0;
    std::uint64_t renders_ = 0;
};

} // namespace backend::sdl
