#pragma once

#include "engine/math/Color.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

// An image in memory, 8-bit RGBA. Row 0 is the top row, as image files store them.
class Texture {
public:
    Texture(std::string name, int width, int height, std::vector<std::uint8_t> rgba);
    // A width x height image of one colour.
    static std::shared_ptr<Texture> solid(std::string name, int width, int height, Color color);

    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint8_t>& rgba() const { return rgba_; }

    Color pixel(int x, int y) const;
    void setPixel(int x, int y, Color color);
    // Rises with every change, so a backend knows when to upload the pixels again.
    std::uint64_t revision() const { return revision_; }

private:
    std::string name_;
    int width_;
    int height_;
    std::vector<std::uint8_t> rgba_;
    std::uint64_t revision_ = 1;
};

// Decodes a PNG (or another format stb_image reads). On failure returns null and says why.
std::shared_ptr<Texture> decodeImage(std::span<const std::uint8_t> bytes, std::string name, std::string* error);

} // namespace engine
