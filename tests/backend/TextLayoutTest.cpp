/*
 * Checks how layOutText turns coloured text runs into positioned lines. The metrics are faked so
 * that widths follow from character counts alone and no font is involved. The first test looks
 * only at where lines break, with the pieces of each line joined again by lineTexts. The others
 * read the block's size, the x of its pieces and their colours.
 */
#include "backend/sdl/TextLayout.h"

#include <gtest/gtest.h>

using backend::sdl::layOutText;
using backend::sdl::TextBlock;
using backend::sdl::TextMetrics;
using engine::Color;
using engine::TextRun;

namespace {

// Every character 10 pixels wide; lines 20 apart, glyphs 16 high.
TextMetrics tenPerCharacter() {
    // The values are line spacing, glyph height and a width function. A string's width is its
    // length times 10, so a wrap of 60 holds exactly six characters, spaces included.
    return {20, 16, [](std::string_view text) { return static_cast<int>(text.size()) * 10; }};
}

// Joins the pieces of each line so that a case can compare plain strings, however the line was
// split by colour.
std::vector<std::string> lineTexts(const TextBlock& block) {
    std::vector<std::string> lines;
    for (const auto& line : block.lines) {
        std::string text;
        for (const auto& piece : line.pieces) {
            text += piece.text;
        }
        lines.push_back(text);
    }
    return lines;
}

} // namespace

TEST(TextLayout, LinesBreakAtSpacesWithinTheWidthAndAtLineBreaks) {
    struct Case {
        const char* text;
        int wrap;
        std::vector<std::string> lines;
    };
    // A wrap of 0 means no limit. "Deal 2" measures 60 and just fits a wrap of 60, but at 50 it
    // breaks after "Deal". A word wider than the wrap stays whole, a trailing line break yields an
    // empty last line, and leading or doubled spaces survive.
    const Case cases[] = {
        {"Deal 2 damage", 0, {"Deal 2 damage"}},
        {"Deal 2 damage", 60, {"Deal 2", "damage"}},
        {"Deal 2 damage", 50, {"Deal", "2", "damage"}},
        {"Unbreakable", 30, {"Unbreakable"}},
        {"one\ntwo  three", 0, {"one", "two  three"}},
        {"end\n", 0, {"end", ""}},
        {"  indented", 0, {"  indented"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<TextRun> runs{{c.text, std::nullopt}};
        EXPECT_EQ(lineTexts(layOutText(runs, Color::white(), c.wrap, 0.0f, tenPerCharacter())), c.lines);
    }
}

TEST(TextLayout, TheBlockFitsItsLinesEachPlacedByTheAlignment) {
    std::vector<TextRun> runs{{"Kick\nJump kick", std::nullopt}};
    TextBlock centred = layOutText(runs, Color::white(), 0, 0.5f, tenPerCharacter());
    EXPECT_EQ(centred.width, 90);
    // The last line adds only its glyph height, not a full line step: 20 down to the second line
    // plus 16.
    EXPECT_EQ(centred.height, 20 + 16);
    // "Jump kick" sets the width at 90 and "Kick" takes 40, so the factor 0.5 puts half of the
    // spare 50 before it.
    EXPECT_EQ(centred.lines[0].pieces[0].x, 25);
    EXPECT_EQ(centred.lines[1].pieces[0].x, 0);
    TextBlock right = layOutText(runs, Color::white(), 0, 1.0f, tenPerCharacter());
    EXPECT_EQ(right.lines[0].pieces[0].x, 50);
    // No runs give no lines at all, unlike the empty last line that a trailing break leaves.
    EXPECT_TRUE(layOutText({}, Color::white(), 0, 0.0f, tenPerCharacter()).lines.empty());
}

TEST(TextLayout, ColourRunsBecomePiecesThatWrapWithTheirWords) {
    const Color gold{1, 0.8f, 0, 1};
    std::vector<TextRun> runs{{"Push ", std::nullopt}, {"1", gold}, {" cell away", std::nullopt}};
    // At a wrap of 90, "Push 1 cell" would need 110 and breaks before "cell", while "cell away"
    // fits at exactly 90. The space at the break belongs to neither line.
    TextBlock block = layOutText(runs, Color::white(), 90, 0.0f, tenPerCharacter());
    ASSERT_EQ(lineTexts(block), (std::vector<std::string>{"Push 1", "cell away"}));
    ASSERT_EQ(block.lines[0].pieces.size(), 2u);
    EXPECT_EQ(block.lines[0].pieces[0].text, "Push ");
    EXPECT_EQ(block.lines[0].pieces[0].color, Color::white());
    EXPECT_EQ(block.lines[0].pieces[1].color, gold);
    // The second piece starts after "Push ", five characters or 50 pixels, so the trailing space
    // of a piece counts towards the next one's x.
    EXPECT_EQ(block.lines[0].pieces[1].x, 50);
}
