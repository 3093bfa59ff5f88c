/*
 * Replaces characters the font cannot draw with ASCII look-alikes, going through UTF-8 text one
 * code point at a time. Each step decodes a code point and its byte length, looks for a look-alike
 * and asks the font before using it; otherwise the original bytes are copied, broken ones
 * included.
 */
#include "backend/sdl/GlyphFallback.h"

#include <cstdint>
#include <optional>

namespace backend::sdl {
namespace {

constexpr char32_t FullWidthFirst = 0xFF01; // "！"
constexpr char32_t FullWidthLast = 0xFF5E;  // "～"
constexpr char32_t FullWidthToAscii = 0xFEE0;

// The code point starting at `at` and its length in bytes; a broken sequence reads as one byte.
std::pair<char32_t, std::size_t> decode(std::string_view text, std::size_t at) {
    auto byte = static_cast<unsigned char>(text[at]);
    std::size_t length = byte < 0x80           ? 1
                         : (byte >> 5) == 0x6  ? 2
                         : (byte >> 4) == 0xE  ? 3
                         : (byte >> 3) == 0x1E ? 4
                                               : 0;
    // A stray continuation byte or a sequence cut off by the end of the text counts as one byte,
    // so the caller moves on at each step.
    if (length == 0 || at + length > text.size()) {
        return {byte, 1};
    }
    // Keeps the lead byte's payload bits, then adds six per following byte: EF BC 81 gives 0xF,
    // 0x3FC, then 0xFF01, which lookAlike turns into 0x21, "!".
    char32_t code = length == 1 ? byte : byte & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) {
            return {byte, 1};
        }
        code = (code << 6) | (next & 0x3F);
    }
    return {code, length};
}

std::optional<char> lookAlike(char32_t code) {
    if (code >= FullWidthFirst && code <= FullWidthLast) {
        return static_cast<char>(code - FullWidthToAscii);
    }
    if (code == 0x3001) {
        return ',';
    }
    if (code == 0x3002) {
        return '.';
    }
    return std::nullopt;
}

} // namespace

std::string withFallbackGlyphs(std::string_view utf8, TTF_Font* font) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        auto [code, length] = decode(utf8, at);
        std::optional<char> plain = length > 1 ? lookAlike(code) : std::nullopt;
        if (plain && !TTF_GlyphIsProvided32(font, static_cast<Uint32>(code))) {
            out += *plain;
        } else {
            out.append(utf8.substr(at, length));
        }
        at += length;
    }
    return out;
}

} // namespace backend::sdl
