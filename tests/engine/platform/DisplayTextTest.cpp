#include "engine/platform/DisplayText.h"

#include <gtest/gtest.h>

using engine::quotedForDisplay;

TEST(DisplayText, PrintableTextIsQuotedAndEveryOtherByteIsEscaped) {
    const struct {
        std::string text;
        const char* shown;
    } cases[] = {
        {"jump", R"("jump")"},
        {"", R"("")"},
        {"say \"hi\" \\ there", R"("say \"hi\" \\ there")"},
        {std::string("\x00\x01\x1b[2J\x7f\xff", 8), R"("\x00\x01\x1b[2J\x7f\xff")"},
        {"tab\there\r\n", R"("tab\x09here\x0d\x0a")"},
        {"caf\xc3\xa9", R"("caf\xc3\xa9")"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(quotedForDisplay(c.text), c.shown);
    }
}

TEST(DisplayText, TextPastTheLimitIsCutAndMarked) {
    EXPECT_EQ(quotedForDisplay("abcd", 4), R"("abcd")");
    EXPECT_EQ(quotedForDisplay("abcde", 4), R"("abcd"...)");
    EXPECT_EQ(quotedForDisplay(std::string(1000, 'x')).size(), 80u + 2u + 3u);
}
