/*
 * Checks that certain punctuation the font lacks is swapped for ASCII, and that other text, even
 * malformed, passes through untouched.
 */
#include "backend/sdl/GlyphFallback.h"

#include "backend/sdl/FontCache.h"

#include <gtest/gtest.h>

using backend::sdl::withFallbackGlyphs;

TEST(GlyphFallback, FullWidthPunctuationTheFontLacksBecomesItsAsciiLookAlike) {
    backend::sdl::FontCache fonts;
    TTF_Font* font = fonts.font(14);
    ASSERT_TRUE(font);
    EXPECT_EQ(withFallbackGlyphs("Not enough momentum\xEF\xBC\x81", font), "Not enough momentum!");
    EXPECT_EQ(withFallbackGlyphs("\xEF\xBC\x9F\xE3\x80\x82\xE3\x80\x81", font), "?.,");
    // What the font has, and what has no look-alike, stays as it is.
    EXPECT_EQ(withFallbackGlyphs("caf\xC3\xA9 \xE5\x8D\xA1", font), "caf\xC3\xA9 \xE5\x8D\xA1");
    // These are the first two bytes of the three-byte character in the first check; a sequence cut
    // short must be kept, not dropped.
    EXPECT_EQ(withFallbackGlyphs("broken \xEF\xBC", font), "broken \xEF\xBC");
}
