#include "backend/sdl/TextureCache.h"

#include "engine/platform/Log.h"

#include <cmath>
#include <string>
#include <vector>

namespace backend::sdl {
namespace {

// Frames a copy may sit unused before it is dropped: a widget that blinks keeps its texture.
constexpr std::uint64_t KeepUnused = 120;

int wrapped(float shift, int size) {
    int pixels = static_cast<int>(std::lround(shift * static_cast<float>(size))) % size;
    return pixels < 0 ? pixels + size : pixels;
}

// Sampling at u + dx reads dx columns further right; row 0 is the top while v points up, so
// sampling at v + dy reads dy rows higher up.
std::vector<std::uint8_t> shiftPixels(const engine::Texture& texture, int shiftX, int shiftY) {
    int width = texture.width();
    int height = texture.height();
    const std::vector<std::uint8_t>& source = texture.rgba();
    std::vector<std::uint8_t> out(source.size());
    for (int y = 0; y < height; ++y) {
        int fromY = (y - shiftY + height) % height;
        for (int x = 0; x < width; ++x) {
            int fromX = (x + shiftX) % width;
            auto to = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                       static_cast<std::size_t>(x)) *
                      4;
            auto from = (static_cast<std::size_t>(fromY) * static_cast<std::size_t>(width) +
                         static_cast<std::size_t>(fromX)) *
                        4;
            for (int c = 0; c < 4; ++c) {
                out[to + static_cast<std::size_t>(c)] = source[from + static_cast<std::size_t>(c)];
            }
        }
    }
    return out;
}

} // namespace

TextureHandle uploadPixels(SDL_Renderer* renderer, int width, int height, const std::uint8_t* rgba) {
    TextureHandle texture(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height));
    if (!texture || SDL_UpdateTexture(texture.get(), nullptr, rgba, width * 4) != 0) {
        engine::Diagnostics::error(std::string("cannot make a texture for the renderer: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeNearest);
    return texture;
}

SDL_Texture* TextureCache::get(const std::shared_ptr<engine::Texture>& texture) {
    return find(texture, 0, 0);
}

SDL_Texture* TextureCache::shifted(const std::shared_ptr<engine::Texture>& texture, engine::Vector2 offset) {
    if (!texture || texture->width() == 0 || texture->height() == 0) {
        return nullptr;
    }
    return find(texture, wrapped(offset.x, texture->width()), wrapped(offset.y, texture->height()));
}

SDL_Texture* TextureCache::find(const std::shared_ptr<engine::Texture>& texture, int shiftX, int shiftY) {
    if (!texture || texture->width() == 0 || texture->height() == 0) {
        return nullptr;
    }
    Entry& entry = entries_[Key{texture.get(), shiftX, shiftY}];
    entry.lastUsed = frame_;
    // The address alone could be that of a new image made where a dropped one was. A failed upload
    // is not retried until the image changes: its error line was enough.
    bool same = entry.source.lock() == texture && entry.revision == texture->revision();
    if (!same) {
        entry.source = texture;
        entry.revision = texture->revision();
        if (shiftX == 0 && shiftY == 0) {
            entry.uploaded =
                uploadPixels(renderer_, texture->width(), texture->height(), texture->rgba().data());
        } else {
            std::vector<std::uint8_t> pixels = shiftPixels(*texture, shiftX, shiftY);
            entry.uploaded = uploadPixels(renderer_, texture->width(), texture->height(), pixels.data());
        }
    }
    return entry.uploaded.get();
}

void TextureCache::endFrame() {
    ++frame_;
    std::erase_if(entries_, [this](const auto& item) {
        const Entry& entry = item.second;
        return entry.source.expired() || frame_ - entry.lastUsed > KeepUnused;
    });
}

} // namespace backend::sdl
