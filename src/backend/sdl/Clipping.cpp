#include "backend/sdl/Clipping.h"

namespace backend::sdl {
namespace {

// A clip-space half-space: dot(plane, position) >= 0 is kept.
struct Plane {
    float x, y, z, w;
    float distance(const engine::Vector4& p) const { return x * p.x + y * p.y + z * p.z + w * p.w; }
};

// Near first: once the corners behind the camera are gone, the others only trim.
constexpr std::array<Plane, 6> ViewPlanes{{
    {0, 0, 1, 1},          // near: z >= -w
    {0, 0, -1, 1},         // far: z <= w
    {1, 0, 0, GuardBand},  // x >= -g w
    {-1, 0, 0, GuardBand}, // x <= g w
    {0, 1, 0, GuardBand},  // y >= -g w
    {0, -1, 0, GuardBand}, // y <= g w
}};

ClipVertex between(const ClipVertex& a, const ClipVertex& b, float t) {
    auto mix = [t](float from, float to) { return from + (to - from) * t; };
    return {{mix(a.position.x, b.position.x), mix(a.position.y, b.position.y),
             mix(a.position.z, b.position.z), mix(a.position.w, b.position.w)},
            {mix(a.color.r, b.color.r), mix(a.color.g, b.color.g), mix(a.color.b, b.color.b),
             mix(a.color.a, b.color.a)},
            {mix(a.uv.x, b.uv.x), mix(a.uv.y, b.uv.y)}};
}

// One Sutherland-Hodgman pass; returns false when nothing is left.
bool clipAgainst(ClipPolygon& polygon, const Plane& plane) {
    std::array<float, ClipPolygon::Capacity> distances;
    bool allInside = true;
    for (std::size_t i = 0; i < polygon.count; ++i) {
        distances[i] = plane.distance(polygon.vertices[i].position);
        allInside = allInside && distances[i] >= 0.0f;
    }
    if (allInside) {
        return true;
    }
    ClipPolygon kept;
    for (std::size_t i = 0; i < polygon.count; ++i) {
        std::size_t next = (i + 1) % polygon.count;
        const ClipVertex& a = polygon.vertices[i];
        const ClipVertex& b = polygon.vertices[next];
        float da = distances[i];
        float db = distances[next];
        if (da >= 0.0f && kept.count < ClipPolygon::Capacity) {
            kept.vertices[kept.count++] = a;
        }
        if ((da >= 0.0f) != (db >= 0.0f) && kept.count < ClipPolygon::Capacity) {
            kept.vertices[kept.count++] = between(a, b, da / (da - db));
        }
    }
    polygon = kept;
    return polygon.count >= 3;
}

} // namespace

std::uint8_t outcode(const engine::Vector4& p) {
    // The planes above, written out: this runs for every corner drawn.
    float band = GuardBand * p.w;
    return static_cast<std::uint8_t>((p.z < -p.w ? 1u : 0u) | (p.z > p.w ? 2u : 0u) |
                                     (p.x < -band ? 4u : 0u) | (p.x > band ? 8u : 0u) |
                                     (p.y < -band ? 16u : 0u) | (p.y > band ? 32u : 0u));
}

bool clipToView(ClipPolygon& polygon) {
    if (polygon.count < 3) {
        return false;
    }
    for (const Plane& plane : ViewPlanes) {
        if (!clipAgainst(polygon, plane)) {
            return false;
        }
    }
    return true;
}

} // namespace backend::sdl
