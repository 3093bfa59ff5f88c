/*
 * Draws the icons in memory instead of loading picture files. Each icon is a list of layers, a
 * distance function with a colour; paint measures every pixel against each layer, turns the
 * distance into coverage and blends the layers from back to front. Shapes combine by arithmetic:
 * the smaller of two distances joins them, and the larger of a distance and a reversed one cuts a
 * hole. Coordinates are pixels, with y growing towards the bottom of the picture.
 */
#include "scenes/tactics/presentation/Icons.h"

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace scenes::icons {
namespace {

using engine::Color;
using engine::Vector2;

// The shapes below use literal coordinates for a 64-pixel square, so changing this alone would
// move only those placed by Centre.
constexpr int Size = 64;

// A shape as a signed distance in pixels: negative inside, positive outside.
using Shape = std::function<float(Vector2)>;

float circle(Vector2 p, Vector2 centre, float radius) {
    return (p - centre).magnitude() - radius;
}

// A line with round ends. t is the nearest point's place along a to b, clamped so that it stays on
// the segment. With a {32, 20}, b {32, 44}, p {40, 32} and half width 3.5, t is 0.5 and the result
// is 8 - 3.5 = 4.5, outside. The ends must differ, or the division is by zero.
float segment(Vector2 p, Vector2 a, Vector2 b, float halfWidth) {
    Vector2 ab = b - a;
    float t = engine::Mathf::clamp01(Vector2::dot(p - a, ab) / Vector2::dot(ab, ab));
    return (p - (a + ab * t)).magnitude() - halfWidth;
}

// A convex polygon, its corners in either winding; the distance is to the farthest edge line.
float convex(Vector2 p, const std::vector<Vector2>& corners) {
    float twiceArea = 0.0f;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        Vector2 a = corners[i];
        Vector2 b = corners[(i + 1) % corners.size()];
        twiceArea += a.x * b.y - b.x * a.y;
    }
    // The sign of the area tells which way the corners run, and so which side of an edge is
    // outside. The bolt needs both cases: its upper triangle sums to -512 and its lower one to
    // 512.
    const float winding = twiceArea >= 0.0f ? 1.0f : -1.0f;
    float farthest = -1e9f;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // Unit length keeps the dot product below in pixels, which paint's soft edge depends on.
        Vector2 edge = (corners[(i + 1) % corners.size()] - corners[i]).normalized();
        Vector2 outward{edge.y * winding, -edge.x * winding};
        farthest = std::max(farthest, Vector2::dot(p - corners[i], outward));
    }
    return farthest;
}

// Paints layers in order, each a shape and its colour, with a one-pixel soft edge.
std::shared_ptr<engine::Sprite> paint(const std::string& name,
                                      std::initializer_list<std::pair<Shape, Color>> layers, int width = Size,
                                      int height = Size) {
    auto texture = engine::Texture::solid(name, width, height, Color::clear());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Samples the middle of the pixel, so shapes centred on 32 come out symmetrical over
            // pixels 0 to 63.
            Vector2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            Color pixel = Color::clear();
            for (const auto& [shape, colour] : layers) {
                // A distance of -0.5 or less gives full coverage, 0 gives half and 0.5 or more
                // gives none.
                float coverage = engine::Mathf::clamp01(0.5f - shape(p));
                float alpha = colour.a * coverage;
                // Places the layer over what is already there. The colour is stored unmultiplied
                // by alpha, hence the division by total; half coverage over an opaque pixel gives
                // total 1 and the plain average of both colours.
                float total = alpha + pixel.a * (1.0f - alpha);
                // Where both are transparent the division would be by zero, so the pixel stays
                // clear.
                if (total > 0.0f) {
                    pixel = {(colour.r * alpha + pixel.r * pixel.a * (1.0f - alpha)) / total,
                             (colour.g * alpha + pixel.g * pixel.a * (1.0f - alpha)) / total,
                             (colour.b * alpha + pixel.b * pixel.a * (1.0f - alpha)) / total, total};
                }
            }
            texture->setPixel(x, y, pixel);
        }
    }
    return engine::Sprite::fromTexture(name, texture);
}

// At namespace scope, so the shape lambdas can read it without capturing anything.
const Vector2 Centre{Size / 2.0f, Size / 2.0f};

} // namespace

// The local static is painted on the first call and shared afterwards, as in the other icons, so a
// change made to the sprite would show wherever it is used. The face of radius 22 covers the disc
// of radius 28 and leaves a six-pixel rim.
std::shared_ptr<engine::Sprite> coin() {
    static const auto made =
        paint("coin", {{[](Vector2 p) { return circle(p, Centre, 28.0f); }, {0.80f, 0.55f, 0.10f}},
                       {[](Vector2 p) { return circle(p, Centre, 22.0f); }, {1.00f, 0.82f, 0.25f}},
                       {[](Vector2 p) {
                            return segment(p, {32, 20}, {32, 44}, 3.5f);
                        },
                        {0.80f, 0.55f, 0.10f}}});
    return made;
}

std::shared_ptr<engine::Sprite> gear() {
    static const auto made = paint("gear", {{[](Vector2 p) {
                                                 Vector2 d = p - Centre;
                                                 float angle = std::atan2(d.y, d.x);
                                                 // Eight teeth: the rim steps out where the cosine peaks.
                                                 float rim = std::cos(angle * 8.0f) > 0.3f ? 29.0f : 23.0f;
                                                 // Positive within 10 pixels of the centre, so the
                                                 // larger value below cuts out the hole. At the
                                                 // centre the result is 10, outside; 15 pixels out,
                                                 // between two teeth, it is the larger of -8 and -5,
                                                 // inside.
                                                 float hole = 10.0f - d.magnitude();
                                                 return std::max(d.magnitude() - rim, hole);
                                             },
                                             Color::white()}});
    return made;
}

std::shared_ptr<engine::Sprite> bolt() {
    static const auto made = paint("bolt", {{[](Vector2 p) {
                                                 float upper = convex(p, {{38, 4}, {18, 36}, {34, 36}});
                                                 float lower = convex(p, {{30, 28}, {46, 28}, {26, 60}});
                                                 // The triangles overlap between y 28 and 36, so
                                                 // their union has no gap.
                                                 return std::min(upper, lower);
                                             },
                                             {1.0f, 0.85f, 0.2f}}});
    return made;
}

std::shared_ptr<engine::Sprite> cross() {
    static const auto made = paint(
        "cross",
        {{[](Vector2 p) {
              return std::min(segment(p, {16, 16}, {48, 48}, 5.0f), segment(p, {48, 16}, {16, 48}, 5.0f));
          },
          Color::white()}});
    return made;
}

std::shared_ptr<engine::Sprite> check() {
    static const auto made = paint(
        "check",
        {{[](Vector2 p) {
              // Both strokes share the point {27, 47}, and their round ends make a smooth corner
              // there.
              return std::min(segment(p, {14, 34}, {27, 47}, 5.0f), segment(p, {27, 47}, {51, 17}, 5.0f));
          },
          {0.3f, 0.9f, 0.4f}}});
    return made;
}

std::shared_ptr<engine::Sprite> enemy() {
    static const auto made =
        paint("enemy", {{[](Vector2 p) {
                             return circle(p, {32, 28}, 22.0f);
                         },
                         {0.85f, 0.25f, 0.25f}},
                        {[](Vector2 p) {
                             return segment(p, {22, 48}, {42, 48}, 6.0f);
                         },
                         {0.85f, 0.25f, 0.25f}},
                        {[](Vector2 p) {
                             // Both eyes form one layer, which has to come last or the head would
                             // cover them.
                             return std::min(circle(p, {24, 28}, 5.0f), circle(p, {40, 28}, 5.0f));
                         },
                         {0.15f, 0.05f, 0.05f}}});
    return made;
}

std::shared_ptr<engine::Sprite> dot() {
    static const auto made =
        paint("dot", {{[](Vector2 p) { return circle(p, Centre, 28.0f); }, Color::white()}});
    return made;
}

std::shared_ptr<engine::Sprite> cellMarker() {
    static const auto made = paint("cellMarker", {{[](Vector2 p) {
                                                       // The absolute value turns the circle's outline into
                                                       // a band 4 pixels to each side: a ring from radius
                                                       // 13 to 21.
                                                       return std::abs(circle(p, {32, 24}, 17.0f)) - 4.0f;
                                                   },
                                                   Color::white()},
                                                  {[](Vector2 p) {
                                                       // The pointer's top edge at y 44 meets the ring,
                                                       // whose lowest point is 24 + 21 = 45, so the two
                                                       // shapes join.
                                                       return convex(p, {{32, 62}, {22, 44}, {42, 44}});
                                                   },
                                                   Color::white()}});
    return made;
}

} // namespace scenes::icons
