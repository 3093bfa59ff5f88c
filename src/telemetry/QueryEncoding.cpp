/*
 * Percent-encodes text byte by byte, so a multi-byte UTF-8 character turns into several %XX
 * groups.
 */
#include "telemetry/QueryEncoding.h"

namespace {

bool isUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

} // namespace

std::string encodeQueryComponent(std::string_view text) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    for (char raw : text) {
        // Where `char` is signed, byte 0xE9 would be negative and index outside `Hex`; unsigned,
        // it gives "%E9".
        auto c = static_cast<unsigned char>(raw);
        if (isUnreserved(c)) {
            encoded += raw;
        } else {
            encoded += '%';
            encoded += Hex[c >> 4];
            encoded += Hex[c & 0x0f];
        }
    }
    return encoded;
}
