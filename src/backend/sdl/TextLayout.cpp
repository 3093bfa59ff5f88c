/*
 * Breaks coloured runs into lines and places them in a block. tokenize() cuts the runs into words,
 * stretches of spaces and line breaks, LineBuilder fills the block's lines from them in order, and
 * layOutText() then finds the widest line and shifts the others against it.
 */
#include "backend/sdl/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace backend::sdl {
namespace {

// The text is a view into the run it came from, so the runs must outlive the tokens.
struct Token {
    enum class Kind { Word, Spaces, LineBreak };
    Kind kind;
    std::string_view text;
    engine::Color color;
};

std::vector<Token> tokenize(std::span<const engine::TextRun> runs, engine::Color plainColor) {
    std::vector<Token> tokens;
    for (const engine::TextRun& run : runs) {
        engine::Color color = run.color.value_or(plainColor);
        std::string_view text = run.text;
        std::size_t at = 0;
        while (at < text.size()) {
            if (text[at] == '\n') {
                tokens.push_back({Token::Kind::LineBreak, text.substr(at, 1), color});
                ++at;
                continue;
            }
            bool spaces = text[at] == ' ';
            std::size_t end = at;
            // Takes in characters of one kind up to a line break: "ab  c" gives a word, one token
            // of two spaces and a word.
            while (end < text.size() && text[end] != '\n' && (text[end] == ' ') == spaces) {
                ++end;
            }
            tokens.push_back(
                {spaces ? Token::Kind::Spaces : Token::Kind::Word, text.substr(at, end - at), color});
            at = end;
        }
    }
    return tokens;
}

// Fills lines token by token; spaces wait until the word after them shows they stay on the line.
class LineBuilder {
public:
    LineBuilder(TextBlock& block, const TextMetrics& metrics, int wrapWidth)
        : block_(block), metrics_(metrics), wrapWidth_(wrapWidth) {}

    void add(const Token& token) {
        switch (token.kind) {
        case Token::Kind::Word:
            word(token);
            break;
        case Token::Kind::Spaces:
            waiting_.push_back({token, metrics_.measure(token.text)});
            break;
        case Token::Kind::LineBreak:
            // Spaces at a line's end are dropped and add nothing to its width; those still waiting
            // at finish() go the same way.
            waiting_.clear();
            finishLine();
            break;
        }
    }

    void finish() { finishLine(); }

private:
    struct Measured {
        Token token;
        int width;
    };

    void word(const Token& token) {
        int width = metrics_.measure(token.text);
        int spaces = 0;
        for (const Measured& space : waiting_) {
            spaces += space.width;
        }
        // With a wrap width of 100, a line of 60, spaces of 5 and a word of 40 make 105, so the
        // word starts a new line and the spaces go. Without hasWord_, a word too long for any line
        // would leave an empty line before it.
        if (wrapWidth_ > 0 && hasWord_ && line_.width + spaces + width > wrapWidth_) {
            waiting_.clear();
            finishLine();
        }
        for (const Measured& space : waiting_) {
            append(space.token, space.width);
        }
        waiting_.clear();
        append(token, width);
        hasWord_ = true;
    }

    void append(const Token& token, int width) {
        // Neighbours of one colour join into one piece; otherwise the new piece starts at the
        // line's width so far, which is why that grows last.
        if (!line_.pieces.empty() && line_.pieces.back().color == token.color) {
            line_.pieces.back().text += token.text;
            line_.pieces.back().width += width;
        } else {
            line_.pieces.push_back({std::string(token.text), token.color, line_.width, width});
        }
        line_.width += width;
    }

    void finishLine() {
        block_.lines.push_back(std::move(line_));
        // A moved-from line has no promised content, so it is reset before reuse.
        line_ = {};
        hasWord_ = false;
    }

    TextBlock& block_;
    const TextMetrics& metrics_;
    int wrapWidth_;
    TextLine line_;
    std::vector<Measured> waiting_;
    bool hasWord_ = false;
};

} // namespace

TextBlock layOutText(std::span<const engine::TextRun> runs, engine::Color plainColor, int wrapWidth,
                     float alignX, const TextMetrics& metrics) {
    TextBlock block;
    block.lineHeight = metrics.lineHeight;
    std::vector<Token> tokens = tokenize(runs, plainColor);
    // No text gives a block of zero size. Past this point there is at least one line, which the
    // height below relies on.
    if (tokens.empty()) {
        return block;
    }
    LineBuilder builder(block, metrics, wrapWidth);
    for (const Token& token : tokens) {
        builder.add(token);
    }
    builder.finish();
    for (const TextLine& line : block.lines) {
        block.width = std::max(block.width, line.width);
    }
    for (TextLine& line : block.lines) {
        // Needs the final block width, hence a second pass: a line of 60 in a block of 100 moves
        // 20 when centred.
        auto shift = static_cast<int>(std::lround(static_cast<float>(block.width - line.width) * alignX));
        for (TextPiece& piece : line.pieces) {
            piece.x += shift;
        }
    }
    block.height = static_cast<int>(block.lines.size() - 1) * metrics.lineHeight + metrics.fontHeight;
    return block;
}

} // namespace backend::sdl
