/*
 * Opens the font file once per pixel size on first request and keeps each handle until
 * destruction. If SDL_ttf did not start, every request returns null.
 */
#include "backend/sdl/FontCache.h"

#include "engine/platform/Log.h"

#include <algorithm>
#include <string>

namespace backend::sdl {
namespace {

constexpr int SmallestSize = 1;
constexpr int LargestSize = 512;

} // namespace

FontCache::FontCache(std::filesystem::path file) : file_(std::move(file)), initialised_(TTF_Init() == 0) {
    if (!initialised_) {
        engine::Diagnostics::error(std::string("cannot start SDL_ttf, texts are not drawn: ") +
                                   TTF_GetError());
        reported_ = true;
    }
}

FontCache::~FontCache() {
    // The fonts must close while SDL_ttf is still running; left to the member's own destruction,
    // they would close after TTF_Quit.
    fonts_.clear();
    if (initialised_) {
        TTF_Quit();
    }
}

TTF_Font* FontCache::font(int pixels) {
    if (!initialised_) {
        return nullptr;
    }
    // Clamping before the lookup lets out-of-range sizes share an entry: 600 and 512 both use the
    // 512 font.
    pixels = std::clamp(pixels, SmallestSize, LargestSize);
    if (auto found = fonts_.find(pixels); found != fonts_.end()) {
        return found->second.get();
    }
    FontHandle opened(TTF_OpenFont(file_.c_str(), pixels));
    if (!opened) {
        if (!reported_) {
            engine::Diagnostics::error("cannot open the font " + file_.string() +
                                       ", texts are not drawn: " + TTF_GetError());
            reported_ = true;
        }
        // The failure is not stored, so the next request tries the file again.
        return nullptr;
    }
    return fonts_.emplace(pixels, std::move(opened)).first->second.get();
}

} // namespace backend::sdl
