#pragma once

#include <SDL_ttf.h>
#include <string>
#include <string_view>

namespace backend::sdl {

// The text with the characters the font lacks replaced where a plain look-alike exists: the
// full-width forms of ASCII that Chinese and Japanese texts use ("！", "？", "，") become their
// ASCII selves, and the ideographic comma and full stop become "," and ".". Anything else stays,
// and shows as the font's missing-glyph box.
std::string withFallbackGlyphs(std::string_view utf8, TTF_Font* font);

} // namespace backend::sdl
