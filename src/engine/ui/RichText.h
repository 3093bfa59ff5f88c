#pragma once

#include "engine/math/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A stretch of text drawn in one colour; without a colour of its own it takes the label's.
struct TextRun {
    std::string text;
    std::optional<Color> color;

    bool operator==(const TextRun&) const = default;
};

// Splits rich text into coloured runs. The one tag understood is <color=VALUE>...</color>, where
// VALUE is #RRGGBB, #RRGGBBAA or a name (black, blue, green, grey, red, white, yellow, ...);
// tags nest, the innermost colour wins. Anything else stays literal text: other tags, a colour
// tag with a bad value, an opening tag never closed, a closing tag never opened. Adjacent runs of
// the same colour are merged; an empty text gives no runs.
std::vector<TextRun> parseRichText(std::string_view text);

// The text without its (understood) tags.
std::string plainText(const std::vector<TextRun>& runs);

// #RRGGBB, #RRGGBBAA or a colour name; nothing for anything else.
std::optional<Color> parseColorValue(std::string_view value);

} // namespace engine
