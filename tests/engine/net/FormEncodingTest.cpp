/*
 * Checks form encoding of single components and of whole field lists against exact strings.
 */
#include "engine/net/FormEncoding.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(FormEncoding, KeepsUnreservedBytesAndEscapesTheRest) {
    struct Case {
        const char* text;
        const char* encoded;
    };
    // A space becomes +, so a literal + must be escaped to stay distinct. Escaping works byte by
    // byte: the two-byte \xC3\xA9 gives two escapes.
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
    // Fields are not sorted or merged, and an empty value keeps its equals sign.
    EXPECT_EQ(encodeForm({{"z", "1"}, {"a", "2"}, {"z", "3"}, {"empty", ""}}), "z=1&a=2&z=3&empty=");
    EXPECT_EQ(encodeForm({}), "");
}
