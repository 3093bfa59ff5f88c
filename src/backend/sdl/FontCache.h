#pragma once

#include "backend/sdl/SdlHandles.h"

#include <filesystem>
#include <map>

namespace backend::sdl {

// DejaVu Sans from Debian's fonts-dejavu-core: every label is set in it.
inline constexpr const char* DefaultFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// The label font at each size in use (sizes in pixels: SDL_ttf's points at 72 dots per inch).
class FontCache {
public:
    explicit FontCache(std::filesystem::path file = DefaultFontFile);
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // Null when the font cannot be opened; that is reported once, and texts are then not drawn.
    TTF_Font* font(int pixels);

private:
    std::filesystem::path file_;
    bool initialised_ = false;
    bool reported_ = false;
    std::map<int, FontHandle> fonts_;
};

} // namespace backend::sdl
