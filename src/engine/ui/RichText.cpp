/*
 * Turns tagged text into coloured runs in three passes. The text is first cut into literal
 * stretches and tags, then opening and closing tags are paired, and finally a stack of colours is
 * walked to give each literal its colour. Pairing has to finish before any run is made, since an
 * opening tag counts as a tag only if a closing one follows later. Tokens hold views into the
 * caller's text, and characters are copied only when runs are built.
 */
#include "engine/ui/RichText.h"

#include <array>
#include <charconv>
#include <cstdint>

namespace engine {
namespace {

constexpr std::string_view OpenPrefix = "<color=";
constexpr std::string_view CloseTag = "</color>";

struct NamedColor {
    std::string_view name;
    Color color;
};

// Names are compared exactly, so "Red" is not found.
constexpr std::array<NamedColor, 12> Names{{{"black", Color::black()},
                                            {"blue", Color::blue()},
                                            {"clear", Color::clear()},
                                            {"cyan", {0, 1, 1, 1}},
                                            {"green", Color::green()},
                                            {"grey", Color::gray()},
                                            {"gray", Color::gray()},
                                            {"magenta", {1, 0, 1, 1}},
                                            {"orange", Color::fromBytes(255, 165, 0)},
                                            {"red", Color::red()},
                                            {"white", Color::white()},
                                            {"yellow", Color::yellow()}}};

std::optional<std::uint8_t> hexByte(std::string_view digits) {
    unsigned value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    // Parsing stops at the first character that is not a hex digit, so the end check rejects "1g",
    // which would otherwise read as 1. Callers pass two digits, so the value fits a byte.
    if (error != std::errc{} || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return static_cast<std::uint8_t>(value);
}

// `literal` keeps a tag's own characters so that an unmatched tag can be put out as text.
struct Token {
    enum class Kind { Text, Open, Close };
    Kind kind;
    std::string_view literal;
    Color color;
    bool matched = false;
};

// Reads `<color=VALUE>` at the start of `rest`; the tag's length, or 0 when it is not one.
std::size_t openTagLength(std::string_view rest, Color& color) {
    if (!rest.starts_with(OpenPrefix)) {
        return 0;
    }
    std::size_t close = rest.find('>');
    std::size_t nextOpen = rest.find('<', 1);
    // Another '<' before the '>' means this one opens no tag. In "<color=<color=red>" the first
    // seven characters become text and the inner tag is still recognised.
    if (close == std::string_view::npos || (nextOpen != std::string_view::npos && nextOpen < close)) {
        return 0;
    }
    std::string_view value = rest.substr(OpenPrefix.size(), close - OpenPrefix.size());
    // The size check keeps a lone quote from counting as both the opening and the closing one.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
        value = value.substr(1, value.size() - 2);
    }
    std::optional<Color> parsed = parseColorValue(value);
    if (!parsed) {
        return 0;
    }
    color = *parsed;
    return close + 1;
}

std::vector<Token> tokenize(std::string_view text) {
    std::vector<Token> tokens;
    std::size_t textStart = 0;
    // Emits the text gathered since the last tag; adjacent tags have nothing between them and add
    // no token.
    auto flushText = [&](std::size_t end) {
        if (end > textStart) {
            tokens.push_back({Token::Kind::Text, text.substr(textStart, end - textStart), {}});
        }
    };
    std::size_t i = 0;
    while (i < text.size()) {
        std::string_view rest = text.substr(i);
        Color color;
        std::size_t length = 0;
        Token::Kind kind = Token::Kind::Text;
        if (rest.starts_with(CloseTag)) {
            length = CloseTag.size();
            kind = Token::Kind::Close;
        } else if ((length = openTagLength(rest, color)) > 0) {
            kind = Token::Kind::Open;
        }
        if (kind == Token::Kind::Text) {
            // Moves on by one character, so a tag starting inside a rejected one is still tried.
            ++i;
            continue;
        }
        flushText(i);
        tokens.push_back({kind, rest.substr(0, length), color});
        i += length;
        textStart = i;
    }
    flushText(text.size());
    return tokens;
}

// Each closing tag pairs with the nearest opening tag still waiting. In
// "<color=red>a<color=blue>b</color>" the blue tag is matched and the red one is not, which gives
// an uncoloured "<color=red>a" followed by a blue "b".
void matchTags(std::vector<Token>& tokens) {
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind == Token::Kind::Open) {
            open.push_back(i);
        } else if (tokens[i].kind == Token::Kind::Close && !open.empty()) {
            tokens[open.back()].matched = true;
            tokens[i].matched = true;
            open.pop_back();
        }
    }
}

void append(std::vector<TextRun>& runs, std::string_view text, const std::optional<Color>& color) {
    if (text.empty()) {
        return;
    }
    // Literal stretches split by an unmatched tag join up again here, as they share a colour.
    if (!runs.empty() && runs.back().color == color) {
        runs.back().text.append(text);
    } else {
        runs.push_back({std::string(text), color});
    }
}

} // namespace

std::optional<Color> parseColorValue(std::string_view value) {
    if (value.starts_with('#') && (value.size() == 7 || value.size() == 9)) {
        std::array<std::uint8_t, 4> bytes{0, 0, 0, 255};
        // Seven characters give three bytes and nine give four; with three, alpha keeps its preset
        // 255.
        for (std::size_t i = 0; i * 2 + 1 < value.size(); ++i) {
            std::optional<std::uint8_t> byte = hexByte(value.substr(1 + i * 2, 2));
            if (!byte) {
                return std::nullopt;
            }
            bytes[i] = *byte;
        }
        return Color::fromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
    }
    for (const NamedColor& named : Names) {
        if (named.name == value) {
            return named.color;
        }
    }
    return std::nullopt;
}

std::vector<TextRun> parseRichText(std::string_view text) {
    std::vector<Token> tokens = tokenize(text);
    matchTags(tokens);
    std::vector<TextRun> runs;
    std::vector<Color> colors;
    for (const Token& token : tokens) {
        if (!token.matched) {
            // Plain text is never marked as matched, so it comes through here together with the
            // stray tags.
            append(runs, token.literal, colors.empty() ? std::nullopt : std::optional{colors.back()});
        } else if (token.kind == Token::Kind::Open) {
            colors.push_back(token.color);
        } else {
            // The stack cannot be empty here: a matched closing tag always comes after its own
            // opening tag.
            colors.pop_back();
        }
    }
    return runs;
}

std::string plainText(const std::vector<TextRun>& runs) {
    std::string plain;
    for (const TextRun& run : runs) {
        plain += run.text;
    }
    return plain;
}

} // namespace engine
