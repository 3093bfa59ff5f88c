/*
 * Checks pixel addressing in textures and the refusal of bytes that are no image.
 */
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Texture, PixelsAreAddressedFromTheTopLeft) {
    auto texture = Texture::solid("t", 2, 2, Color::red());
    texture->setPixel(1, 0, Color::blue());
    EXPECT_EQ(texture->pixel(1, 0), Color::blue());
    EXPECT_EQ(texture->pixel(0, 1), Color::red());
    // Reading outside the 2 x 2 image gives clear.
    EXPECT_EQ(texture->pixel(5, 5), Color::clear());
    // Four bytes per pixel: index 4 starts the second pixel, and 2 selects its blue.
    EXPECT_EQ(texture->rgba()[4 + 2], 255); // second pixel of the first row is blue
}

TEST(Texture, UndecodableBytesAreRefusedWithAReason) {
    std::vector<std::uint8_t> junk{1, 2, 3, 4, 5};
    std::string error;
    EXPECT_EQ(decodeImage(junk, "junk", &error), nullptr);
    EXPECT_FALSE(error.empty());
}
