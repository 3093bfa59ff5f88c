/*
 * Encodes form fields as name=value pairs, passing each name and value through encodeFormComponent
 * so that a bare '&' or '=' in the body is a separator.
 */
#include "engine/net/FormEncoding.h"

namespace engine {
namespace {

bool keptAsIs(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '*' ||
           c == '-' || c == '.' || c == '_';
}

} // namespace

std::string encodeFormComponent(std::string_view text) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    for (char c : text) {
        // Where char is signed, a byte above 0x7F would be negative and index outside Hex after
        // the shift. As unsigned, 0xC3 gives digits 12 and 3, written %C3.
        auto byte = static_cast<unsigned char>(c);
        if (keptAsIs(byte)) {
            encoded += c;
        } else if (byte == ' ') {
            encoded += '+';
        } else {
            encoded += '%';
            encoded += Hex[byte >> 4];
            encoded += Hex[byte & 0x0f];
        }
    }
    return encoded;
}

std::string encodeForm(const std::vector<FormField>& fields) {
    std::string body;
    for (const FormField& field : fields) {
        if (!body.empty()) {
            body += '&';
        }
        body += encodeFormComponent(field.name);
        body += '=';
        body += encodeFormComponent(field.value);
    }
    return body;
}

} // namespace engine
