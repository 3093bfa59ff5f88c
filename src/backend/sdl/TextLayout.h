#pragma once

#include "engine/math/Color.h"
#include "engine/ui/RichText.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace backend::sdl {

// A stretch of one colour on one line; x and width in pixels from the block's left edge.
struct TextPiece {
    std::string text;
    engine::Color color;
    int x = 0;
    int width = 0;
};

struct TextLine {
    std::vector<TextPiece> pieces;
    int width = 0;
};

// Lines of text set in a box of `width` x `height` pixels; line i starts i * lineHeight from the top.
struct TextBlock {
    std::vector<TextLine> lines;
    int width = 0;
    int height = 0;
    int lineHeight = 0;
};

struct TextMetrics {
    int lineHeight = 0; // from one line's top to the next's
    int fontHeight = 0; // of one line's glyphs
    // Width in pixels of a piece of text in the font.
    std::function<int(std::string_view)> measure;
};

// Sets coloured runs in lines: a line break starts a new line, and with `wrapWidth` above 0 a
// line is broken at the last space that keeps it within that many pixels (a longer word stands
// alone). Spaces where a line is broken are dropped. Runs without a colour of their own take
// `plainColor`. Each line is placed `alignX` (0 left, 0.5 centred, 1 right) across the block.
TextBlock layOutText(std::span<const engine::TextRun> runs, engine::Color plainColor, int wrapWidth,
                     float alignX, const TextMetrics& metrics);

} // namespace backend::sdl
