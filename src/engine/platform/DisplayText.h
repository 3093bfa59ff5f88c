#pragma once

#include <string>
#include <string_view>

namespace engine {

// `text` in double quotes, fit for one line of a message whatever bytes it holds: printable
// ASCII stays as it is, a quote or backslash gets a backslash, every other byte becomes \xNN.
// Past `longest` bytes of the text the rest is cut and "..." follows the closing quote.
std::string quotedForDisplay(std::string_view text, std::size_t longest = 80);

} // namespace engine
