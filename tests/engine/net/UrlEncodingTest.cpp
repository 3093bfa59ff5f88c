/*
 * Pins two escaping styles to literal results: form encoding writes a space as + and escapes ~ but
 * keeps *, while query encoding writes %20, keeps ~ and escapes *, so one cannot stand in for the
 * other.
 */
#include "engine/net/UrlEncoding.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(FormEncoding, KeepsUnreservedBytesAndEscapesTheRest) {
    struct Case {
        const char* text;
        const char* encoded;
    };
    // Escaping works on bytes, not characters: the two UTF-8 bytes C3 A9 of a single letter become
    // two escapes, with their hex digits in upper case.
    for (Case c : std::initializer_list<Case>{{"abcXYZ019*-._", "abcXYZ019*-._"},
                                              {"a b", "a+b"},
                                              {"a+b", "a%2Bb"},
                                              {"k=v&x", "k%3Dv%26x"},
                                              {"%/?#~", "%25%2F%3F%23%7E"},
                                              {"\xC3\xA9\n", "%C3%A9%0A"},
                                              {"", ""}}) {
        EXPECT_EQ(encodeFormComponent(c.text), c.encoded) << c.text;
    }
}

TEST(FormEncoding, FieldsKeepTheirOrderAndDuplicates) {
    EXPECT_EQ(encodeForm({{"z", "1"}, {"a", "2"}, {"z", "3"}, {"empty", ""}}), "z=1&a=2&z=3&empty=");
    EXPECT_EQ(encodeForm({}), "");
}

TEST(QueryEncoding, KeepsTheUnreservedSetAndEscapesEverythingThatCouldEndAValue) {
    EXPECT_EQ(encodeQueryComponent("firstEnterGame"), "firstEnterGame");
    EXPECT_EQ(encodeQueryComponent("e31e23a0-41bb-472c-8693-ba473601619e"), "e31e23a0-41bb-472c-8693-ba473601619e");
    EXPECT_EQ(encodeQueryComponent("a b&c=d~e*"), "a%20b%26c%3Dd~e%2A");
    EXPECT_EQ(encodeQueryComponent("#?/"), "%23%3F%2F");
}
