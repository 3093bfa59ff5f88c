#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace scenes::tactics {

// Paints smooth-edged shapes over a transparent picture, each shape over the ones before.
// Coordinates are pixels from the picture's bottom-left corner, y up; angles are degrees
// counter-clockwise from +x.
class PixelPainter {
public:
    PixelPainter(std::string name, int width, int height);

    void disc(engine::Vector2 centre, float radius, engine::Color color);
    void ring(engine::Vector2 centre, float radius, float thickness, engine::Color color);
    // The part of a ring from `fromDegrees` counter-clockwise to `toDegrees`.
    void arc(engine::Vector2 centre, float radius, float thickness, float fromDegrees, float toDegrees,
             engine::Color color);
    // A stroke with round ends.
    void line(engine::Vector2 from, engine::Vector2 to, float thickness, engine::Color color);
    void triangle(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c, engine::Color color);
    void roundedRect(engine::Rect area, float cornerRadius, engine::Color color);
    // A triangular arrow head whose tip is `tip`, pointing along `direction`.
    void arrowHead(engine::Vector2 tip, engine::Vector2 direction, float length, float width,
                   engine::Color color);

    // The picture as painted so far.
    std::shared_ptr<engine::Texture> texture() const;

private:
    // `distance` is the signed distance in pixels from a point to the shape's edge, negative
    // inside; a pixel is covered by the part of it within the shape. Only the pixels of
    // `bounds` (which hold the whole shape) are visited. A template, not a std::function: it is
    // called for every pixel.
    template <class Distance>
    void paint(engine::Rect bounds, const Distance& distance, engine::Color color);
    engine::Color pixel(std::size_t offset) const;
    void setPixel(std::size_t offset, engine::Color color);

    std::string name_;
    int width_;
    int height_;
    std::vector<std::uint8_t> rgba_; // rows from the top, as a texture's

};

} // namespace scenes::tactics
