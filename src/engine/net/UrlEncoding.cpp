/*
 * Percent-encodes text for form bodies and for URL queries. Both encoders share percentEncode and
 * differ in the punctuation they keep and in how they write a space. It works on bytes, so a UTF-8
 * character of several bytes becomes several escapes.
 */
#include "engine/net/UrlEncoding.h"

namespace engine {
namespace {

bool isLetterOrDigit(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// Every byte that `kept` refuses becomes %XX; a space becomes '+' when asked.
template <class Kept>
std::string percentEncode(std::string_view text, Kept kept, bool spaceAsPlus) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    for (char c : text) {
        // Unsigned, so that a byte above 0x7F cannot give a negative index into Hex.
        auto byte = static_cast<unsigned char>(c);
        if (kept(byte)) {
            encoded += c;
        } else if (spaceAsPlus && byte == ' ') {
            encoded += '+';
        } else {
            encoded += '%';
            // The high four bits come first: '/' is 0x2F and becomes %2F.
            encoded += Hex[byte >> 4];
            encoded += Hex[byte & 0x0f];
        }
    }
    return encoded;
}

} // namespace

// "a b~*" becomes "a+b%7E*".
std::string encodeFormComponent(std::string_view text) {
    return percentEncode(
        text, [](unsigned char c) { return isLetterOrDigit(c) || c == '*' || c == '-' || c == '.' || c == '_'; }, true);
}

// "a b~*" becomes "a%20b~%2A", with the space escaped because '+' stands for a space only in form
// encoding.
std::string encodeQueryComponent(std::string_view text) {
    return percentEncode(
        text, [](unsigned char c) { return isLetterOrDigit(c) || c == '-' || c == '.' || c == '_' || c == '~'; }, false);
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
