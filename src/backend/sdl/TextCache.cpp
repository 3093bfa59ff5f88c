/*
 * Turns a label's coloured runs into one texture and keeps it under a key of its sizes, layout,
 * colours and text. get() writes the key and looks it up; on a miss render() lays the runs out,
 * draws each piece with SDL_ttf, blends the pieces into one RGBA block and uploads it. endFrame()
 * advances the counter that get() stamps on entries and drops the stale ones, so it has to run
 * once per frame.
 */
#include "backend/sdl/TextCache.h"

#include "backend/sdl/GlyphFallback.h"
#include "backend/sdl/TextLayout.h"
#include "backend/sdl/TextureCache.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

namespace backend::sdl {
namespace {

constexpr std::uint64_t KeepUnused = 60;

std::uint8_t toByte(float channel) {
    // Clamped first, since a value outside 0 to 255 would wrap in the cast; 0.5 gives 127.5, which
    // rounds to 128.
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

void appendNumber(std::string& key, long value) {
    char digits[24];
    auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    key.append(digits, end);
    // The separator keeps 1 then 23 apart from 12 then 3.
    key += '|';
}

void appendColor(std::string& key, engine::Color color) {
    for (float channel : {color.r, color.g, color.b, color.a}) {
        key += static_cast<char>(toByte(channel));
    }
}

TextMetrics metricsOf(TTF_Font* font, float lineSpacing) {
    TextMetrics metrics;
    metrics.lineHeight =
        static_cast<int>(std::lround(static_cast<float>(TTF_FontLineSkip(font)) * lineSpacing));
    metrics.fontHeight = TTF_FontHeight(font);
    // Copied into a string because SDL_ttf needs a terminated one and a view may end mid-text. The
    // font pointer is captured, so the metrics must not outlive the font.
    metrics.measure = [font](std::string_view text) {
        int width = 0;
        TTF_SizeUTF8(font, std::string(text).c_str(), &width, nullptr);
        return width;
    };
    return metrics;
}

// Lays one rendered piece (SDL_ttf's ARGB pixels) over the block's RGBA pixels.
void composite(std::vector<std::uint8_t>& block, int blockWidth, int blockHeight, SDL_Surface& glyphs,
               int left, int top, float alpha) {
    SDL_LockSurface(&glyphs);
    for (int y = 0; y < glyphs.h; ++y) {
        int row = top + y;
        // Rows and columns outside the block are skipped, which keeps the writes below inside the
        // vector.
        if (row < 0 || row >= blockHeight) {
            continue;
        }
        // The pitch counts bytes and may exceed the row's pixels, so rows are stepped in bytes.
        const auto* source = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(glyphs.pixels) + static_cast<std::ptrdiff_t>(y) * glyphs.pitch);
        for (int x = 0; x < glyphs.w; ++x) {
            int column = left + x;
            if (column < 0 || column >= blockWidth) {
                continue;
            }
            std::uint32_t argb = source[x];
            float sourceAlpha = static_cast<float>(argb >> 24) / 255.0f * alpha;
            if (sourceAlpha <= 0.0f) {
                continue;
            }
            std::uint8_t* to = &block[(static_cast<std::size_t>(row) * static_cast<std::size_t>(blockWidth) +
                                       static_cast<std::size_t>(column)) *
                                      4];
            // Source-over blending with straight alpha: half-opaque ink over an opaque pixel gives
            // below 0.5 and out 1, over an empty one below 0 and out 0.5 with the ink's colour
            // undimmed. Dividing by out is what keeps the colour undimmed, and out is above 0
            // because clear source pixels were skipped.
            float below = static_cast<float>(to[3]) / 255.0f * (1.0f - sourceAlpha);
            float out = sourceAlpha + below;
            const std::uint8_t channels[3] = {static_cast<std::uint8_t>(argb >> 16),
                                              static_cast<std::uint8_t>(argb >> 8),
                                              static_cast<std::uint8_t>(argb)};
            for (int c = 0; c < 3; ++c) {
                to[c] = static_cast<std::uint8_t>(std::lround(
                    (static_cast<float>(channels[c]) * sourceAlpha + static_cast<float>(to[c]) * below) /
                    out));
            }
            to[3] = toByte(out);
        }
    }
    SDL_UnlockSurface(&glyphs);
}

} // namespace

const CachedText* TextCache::get(const engine::UiDrawItem& item, float scale) {
    if (item.runs.empty() || item.fontSize <= 0 || scale <= 0.0f) {
        return nullptr;
    }
    int pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(item.fontSize) * scale)));
    // 0 stands for no wrapping, as layOutText() takes it.
    int wrapPixels = item.size.x > 0.0f ? static_cast<int>(std::lround(item.size.x * scale)) : 0;
    writeKey(item, pixelSize, wrapPixels);
    auto found = entries_.find(key_);
    if (found == entries_.end()) {
        // Stored before rendering, so a label that yields no texture is remembered too and not
        // tried again each frame.
        found = entries_.emplace(key_, CachedText{}).first;
        // The scale really reached, not the one asked for: font size 10 at 1.26 rounds to 13
        // pixels, so 1.3 is kept.
        found->second.scale = static_cast<float>(pixelSize) / static_cast<float>(item.fontSize);
        render(found->second, item, pixelSize, wrapPixels);
    }
    found->second.lastUsed = frame_;
    // Adding entries to an unordered_map does not move the others, so the pointer holds until
    // endFrame() drops the entry.
    return found->second.texture ? &found->second : nullptr;
}

void TextCache::writeKey(const engine::UiDrawItem& item, int pixelSize, int wrapPixels) {
    key_.clear();
    appendNumber(key_, pixelSize);
    appendNumber(key_, wrapPixels);
    appendNumber(key_, static_cast<long>(item.alignment));
    // Kept in thousandths: 1.25 becomes 1250, and spacings that round alike share a texture.
    appendNumber(key_, std::lround(item.lineSpacing * 1000.0f));
    // Has to be the same opaque colour that render() lays out with, or the key would not match the
    // pixels.
    appendColor(key_, item.color.withAlpha(1.0f));
    for (const engine::TextRun& run : item.runs) {
        if (run.color) {
            appendColor(key_, *run.color);
        }
        // The marker tells whether four colour bytes came before it, and the last byte ends the
        // run.
        key_ += run.color ? '\x1f' : '\x1e';
        key_ += run.text;
        key_ += '\x1d';
    }
}

void TextCache::render(CachedText& entry, const engine::UiDrawItem& item, int pixelSize, int wrapPixels) {
    TTF_Font* font = fonts_.font(pixelSize);
    if (!font) {
        return;
    }
    std::vector<engine::TextRun> runs(item.runs.begin(), item.runs.end());
    for (engine::TextRun& run : runs) {
        // Done before the layout, so that the text measured is the text drawn.
        run.text = withFallbackGlyphs(run.text, font);
    }
    TextBlock block = layOutText(runs, item.color.withAlpha(1.0f), wrapPixels,
                                 engine::anchorFraction(item.alignment).x, metricsOf(font, item.lineSpacing));
    if (block.width <= 0 || block.height <= 0) {
        return;
    }
    // Starts as zeros, so pixels no glyph covers stay transparent.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(block.width) *
                                     static_cast<std::size_t>(block.height) * 4);
    for (std::size_t line = 0; line < block.lines.size(); ++line) {
        int top = static_cast<int>(line) * block.lineHeight;
        for (const TextPiece& piece : block.lines[line].pieces) {
            // Drawn opaque because composite() multiplies the piece's alpha in; passing it here
            // too would apply it twice.
            SDL_Color opaque{toByte(piece.color.r), toByte(piece.color.g), toByte(piece.color.b), 255};
            SurfaceHandle glyphs(TTF_RenderUTF8_Blended(font, piece.text.c_str(), opaque));
            if (glyphs) {
                composite(pixels, block.width, block.height, *glyphs, piece.x, top, piece.color.a);
            }
        }
    }
    entry.texture = uploadPixels(renderer_, block.width, block.height, pixels.data());
    entry.width = block.width;
    entry.height = block.height;
    ++renders_;
}

void TextCache::endFrame() {
    ++frame_;
    // An entry last used at count 10 survives until the count reaches 71, when the difference is
    // 61.
    std::erase_if(entries_, [this](const auto& item) { return frame_ - item.second.lastUsed > KeepUnused; });
}

} // namespace backend::sdl
