/*
 * Builds the quoted form byte by byte, counting `longest` in input bytes, so escapes can make the
 * result longer than that.
 */
#include "engine/platform/DisplayText.h"

#include <cstdio>

namespace engine {

std::string quotedForDisplay(std::string_view text, std::size_t longest) {
    std::string shown(1, '"');
    for (char c : text.substr(0, longest)) {
        auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            shown += '\\';
            shown += c;
        } else if (byte >= 0x20 && byte < 0x7f) {
            shown += c;
        } else {
            // Room for four characters and the terminator: a newline becomes \x0a, and a UTF-8
            // letter becomes one escape per byte.
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            shown += escaped;
        }
    }
    shown += '"';
    if (text.size() > longest) {
        shown += "...";
    }
    return shown;
}

} // namespace engine
