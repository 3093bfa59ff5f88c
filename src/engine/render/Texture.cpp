/*
 * Holds images as rows of four bytes per pixel, red, green, blue, alpha, and converts between
 * these bytes and Color. Both solid() and decodeImage() build the byte list first and pass it to
 * the constructor, which checks its length against the size.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <stb_image.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

// Clamping first keeps the result within a byte; rounding then takes 0.5 to 127.5 and so to 128.
std::uint8_t toByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

} // namespace

Texture::Texture(std::string name, int width, int height, std::vector<std::uint8_t> rgba)
    : name_(std::move(name)), width_(width), height_(height), rgba_(std::move(rgba)) {
    // The sign tests come first so that no negative size is converted to an unsigned one. The
    // members are read because the parameters have been moved from. A 2 x 3 texture needs 24
    // bytes.
    if (width < 0 || height < 0 || rgba_.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        throw std::invalid_argument("texture \"" + name_ + "\": pixel data does not match its size");
    }
}

std::shared_ptr<Texture> Texture::solid(std::string name, int width, int height, Color color) {
    const std::uint8_t bytes[4] = {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        std::copy(bytes, bytes + 4, rgba.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return std::make_shared<Texture>(std::move(name), width, height, std::move(rgba));
}

Color Texture::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return Color::clear();
    }
    // With a width of 4, pixel (2, 1) is number 1 * 4 + 2 = 6 and starts at byte 24.
    std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4;
    return Color::fromBytes(rgba_[i], rgba_[i + 1], rgba_[i + 2], rgba_[i + 3]);
}

void Texture::setPixel(int x, int y, Color color) {
    // A write outside the texture is dropped and leaves the revision as it was.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return;
    }
    std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4;
    rgba_[i] = toByte(color.r);
    rgba_[i + 1] = toByte(color.g);
    rgba_[i + 2] = toByte(color.b);
    rgba_[i + 3] = toByte(color.a);
    ++revision_;
}

std::shared_ptr<Texture> decodeImage(std::span<const std::uint8_t> bytes, std::string name, std::string* error) {
    int width = 0, height = 0, channels = 0;
    // The final 4 asks stb_image for four channels whatever the image holds, as the constructor's
    // length check requires.
    stbi_uc* pixels = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, 4);
    if (!pixels) {
        if (error) {
            *error = std::string("not a readable image: ") + stbi_failure_reason();
        }
        return nullptr;
    }
    std::vector<std::uint8_t> rgba(pixels, pixels + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    // The pixels were copied into the vector above, so stb_image's own buffer can go.
    stbi_image_free(pixels);
    return std::make_shared<Texture>(std::move(name), width, height, std::move(rgba));
}

} // namespace engine
