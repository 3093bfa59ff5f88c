/*
 * Rasterises shapes from signed distances. Each basic shape hands paint() a bounding box and a
 * function giving the distance from a point to its edge; paint() turns that distance at a pixel's
 * centre into coverage and blends the colour over what is there. arrowHead only works out corners
 * and goes through triangle. Shapes are described with y up while the bytes are stored from the
 * top row down, and paint() is the one place that converts between the two.
 */
#include "scenes/tactics/cards/PixelPainter.h"

#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace scenes::tactics {
namespace {

using engine::Color;
using engine::Vector2;

// Positive when b lies counter-clockwise of a: (1, 0) and (0, 1) give 1, swapped they give -1.
float cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

engine::Rect around(Vector2 centre, float reach) {
    return {centre.x - reach, centre.y - reach, 2 * reach, 2 * reach};
}

// Needs at least one point, since the first is read before the loop.
engine::Rect boundsOf(std::initializer_list<Vector2> points, float margin) {
    Vector2 low = *points.begin();
    Vector2 high = low;
    for (Vector2 p : points) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    return {low.x - margin, low.y - margin, high.x - low.x + 2 * margin, high.y - low.y + 2 * margin};
}

// Projects p onto the segment and clamps to its ends, which is what gives strokes round ends.
// `length` is the squared length: for p (3, 4) and a segment from (0, 0) to (10, 0), t is 30 / 100
// = 0.3, the nearest point (3, 0) and the distance 4. A segment of no length counts as the point
// a, avoiding a division by zero.
float segmentDistance(Vector2 p, Vector2 a, Vector2 b) {
    Vector2 ab = b - a;
    float length = Vector2::dot(ab, ab);
    float t = length > 0.0f ? std::clamp(Vector2::dot(p - a, ab) / length, 0.0f, 1.0f) : 0.0f;
    return Vector2::distance(p, a + ab * t);
}

// Whether `degrees` lies on the counter-clockwise sweep from `from` to `to`.
bool withinSweep(float degrees, float from, float to) {
    // The second fmod brings negative angles into 0 to 360. A sweep from 210 to 120 is 270 degrees
    // long; 90 lies 240 along it and is inside, 190 lies 340 along it and is outside. A sweep of
    // exactly 360 wraps to 0, so a full circle needs ring().
    auto wrap = [](float d) { return std::fmod(std::fmod(d, 360.0f) + 360.0f, 360.0f); };
    return wrap(degrees - from) <= wrap(to - from);
}

Vector2 onCircle(Vector2 centre, float radius, float degrees) {
    float radians = degrees * engine::Mathf::Deg2Rad;
    return centre + Vector2{std::cos(radians), std::sin(radians)} * radius;
}

// Source over destination, with straight (not premultiplied) alpha.
Color over(Color source, Color destination) {
    float alpha = source.a + destination.a * (1.0f - source.a);
    if (alpha <= 0.0f) {
        return Color::clear();
    }
    // Dividing by the resulting alpha keeps edge colours true: half-covered red over a clear pixel
    // stays full red at alpha 0.5 instead of darkening.
    auto channel = [&](float s, float d) {
        return (s * source.a + d * destination.a * (1.0f - source.a)) / alpha;
    };
    return {channel(source.r, destination.r), channel(source.g, destination.g),
            channel(source.b, destination.b), alpha};
}

// As a texture stores a channel.
std::uint8_t toByte(float channel) {
    // Clamping first keeps the rounded value within a byte; 0.5 becomes 128.
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

} // namespace

// The bytes start at zero, so the picture begins fully transparent.
PixelPainter::PixelPainter(std::string name, int width, int height)
    : name_(std::move(name)), width_(width), height_(height),
      rgba_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {}

std::shared_ptr<engine::Texture> PixelPainter::texture() const {
    return std::make_shared<engine::Texture>(name_, width_, height_, rgba_);
}

// `offset` is the index of a pixel's red byte, not a pixel number; green, blue and alpha follow
// it.
Color PixelPainter::pixel(std::size_t offset) const {
    return Color::fromBytes(rgba_[offset], rgba_[offset + 1], rgba_[offset + 2], rgba_[offset + 3]);
}

void PixelPainter::setPixel(std::size_t offset, Color color) {
    rgba_[offset] = toByte(color.r);
    rgba_[offset + 1] = toByte(color.g);
    rgba_[offset + 2] = toByte(color.b);
    rgba_[offset + 3] = toByte(color.a);
}

template <class Distance>
void PixelPainter::paint(engine::Rect bounds, const Distance& distance, Color color) {
    int height = height_;
    // The box grows by a pixel because smoothing reaches half a pixel past the edge, and is then
    // clipped to the picture, so a shape may hang over the border. Right and bottom are exclusive.
    int left = std::max(static_cast<int>(std::floor(bounds.xMin())) - 1, 0);
    int right = std::min(static_cast<int>(std::ceil(bounds.xMax())) + 1, width_);
    // Flips y: in a picture 96 high, a shape from y 20 to 80 visits rows 15 to 76.
    int top = std::max(height - static_cast<int>(std::ceil(bounds.yMax())) - 1, 0);
    int bottom = std::min(height - static_cast<int>(std::floor(bounds.yMin())) + 1, height);
    // A pixel wholly inside an opaque shape takes its colour, whatever was there.
    const std::uint8_t solid[4] = {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
    bool opaque = color.a == 1.0f;
    for (int row = top; row < bottom; ++row) {
        for (int column = left; column < right; ++column) {
            Vector2 centre{static_cast<float>(column) + 0.5f, static_cast<float>(height - 1 - row) + 0.5f};
            // An edge running through the pixel's centre gives half coverage; half a pixel inside
            // gives 1, half a pixel outside gives 0.
            float coverage = std::clamp(0.5f - distance(centre), 0.0f, 1.0f);
            std::size_t offset = (static_cast<std::size_t>(row) * static_cast<std::size_t>(width_) +
                                  static_cast<std::size_t>(column)) *
                                 4;
            if (coverage >= 1.0f && opaque) {
                std::copy(solid, solid + 4, rgba_.begin() + static_cast<std::ptrdiff_t>(offset));
            } else if (coverage > 0.0f) {
                setPixel(offset, over(color.withAlpha(color.a * coverage), pixel(offset)));
            }
        }
    }
}

void PixelPainter::disc(Vector2 centre, float radius, Color color) {
    paint(
        around(centre, radius), [=](Vector2 p) { return Vector2::distance(p, centre) - radius; }, color);
}

// `radius` runs along the middle of the stroke: radius 32 with thickness 7 covers 28.5 to 35.5.
void PixelPainter::ring(Vector2 centre, float radius, float thickness, Color color) {
    paint(
        around(centre, radius + thickness),
        [=](Vector2 p) { return std::abs(Vector2::distance(p, centre) - radius) - thickness * 0.5f; }, color);
}

void PixelPainter::arc(Vector2 centre, float radius, float thickness, float fromDegrees, float toDegrees,
                       Color color) {
    Vector2 start = onCircle(centre, radius, fromDegrees);
    Vector2 end = onCircle(centre, radius, toDegrees);
    paint(
        around(centre, radius + thickness),
        [=](Vector2 p) {
            Vector2 offset = p - centre;
            float angle = std::atan2(offset.y, offset.x) * engine::Mathf::Rad2Deg;
            // Beyond the sweep the nearest part of the arc is one of its end points, so the stroke
            // finishes in round caps that reach half the thickness past the given angles.
            float toRing = withinSweep(angle, fromDegrees, toDegrees)
                               ? std::abs(offset.magnitude() - radius)
                               : std::min(Vector2::distance(p, start), Vector2::distance(p, end));
            return toRing - thickness * 0.5f;
        },
        color);
}

void PixelPainter::line(Vector2 from, Vector2 to, float thickness, Color color) {
    paint(
        boundsOf({from, to}, thickness),
        [=](Vector2 p) { return segmentDistance(p, from, to) - thickness * 0.5f; }, color);
}

void PixelPainter::triangle(Vector2 a, Vector2 b, Vector2 c, Color color) {
    // Noting the winding lets callers give the corners in either order.
    bool clockwise = cross(b - a, c - a) < 0.0f;
    paint(
        boundsOf({a, b, c}, 0.0f),
        [=](Vector2 p) {
            float edge =
                std::min({segmentDistance(p, a, b), segmentDistance(p, b, c), segmentDistance(p, c, a)});
            // A point is inside when it lies on the same side of all three edges; the distance to
            // the nearest edge then turns negative.
            float ab = cross(b - a, p - a);
            float bc = cross(c - b, p - b);
            float ca = cross(a - c, p - c);
            bool inside = clockwise ? (ab <= 0 && bc <= 0 && ca <= 0) : (ab >= 0 && bc >= 0 && ca >= 0);
            return inside ? -edge : edge;
        },
        color);
}

void PixelPainter::roundedRect(engine::Rect area, float cornerRadius, Color color) {
    Vector2 centre = area.center();
    // Half the size of an inner rectangle that is grown by the radius to give the shape: 200 x 260
    // with radius 18 gives (82, 112). The radius must not exceed half the shorter side, or this
    // turns negative.
    Vector2 half = area.size() * 0.5f - Vector2{cornerRadius, cornerRadius};
    paint(
        area,
        [=](Vector2 p) {
            Vector2 q{std::abs(p.x - centre.x) - half.x, std::abs(p.y - centre.y) - half.y};
            Vector2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
            // The first term rounds the corners, the second measures depth inside. At the centre
            // of that 200 x 260 shape q is (-82, -112), giving 0 - 82 - 18 = -100, the distance to
            // the nearest side.
            return outside.magnitude() + std::min(std::max(q.x, q.y), 0.0f) - cornerRadius;
        },
        color);
}

void PixelPainter::arrowHead(Vector2 tip, Vector2 direction, float length, float width, Color color) {
    Vector2 along = direction.normalized();
    // `along` turned a quarter counter-clockwise. Tip (92, 48), direction (1, 0), length 16 and
    // width 18 put the base corners at (76, 57) and (76, 39).
    Vector2 across{-along.y, along.x};
    Vector2 base = tip - along * length;
    triangle(tip, base + across * (width * 0.5f), base - across * (width * 0.5f), color);
}

} // namespace scenes::tactics
