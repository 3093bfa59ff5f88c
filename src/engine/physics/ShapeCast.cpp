#include "engine/physics/ShapeCast.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace engine::shapecast {
namespace {

constexpr float Parallel = 1e-12f;

float& at(Vector3& v, int axis) {
    return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
}

Vector3 closestOnSegment(Vector3 p, Vector3 a, Vector3 b) {
    Vector3 ab = b - a;
    float length = ab.sqrMagnitude();
    if (length <= Parallel) {
        return a;
    }
    return a + ab * std::clamp(Vector3::dot(p - a, ab) / length, 0.0f, 1.0f);
}

Vector3 clampToBox(Vector3 p, Vector3 half) {
    return {std::clamp(p.x, -half.x, half.x), std::clamp(p.y, -half.y, half.y),
            std::clamp(p.z, -half.z, half.z)};
}

// Entry distances below are for a ray that starts outside the shape: 0 means it starts inside.

std::optional<float> enterSphere(Vector3 o, Vector3 d, Vector3 center, float radius) {
    Vector3 oc = o - center;
    float c = oc.sqrMagnitude() - radius * radius;
    if (c <= 0.0f) {
        return 0.0f;
    }
    float b = Vector3::dot(oc, d);
    float discriminant = b * b - c;
    if (discriminant < 0.0f) {
        return std::nullopt;
    }
    // Outside the sphere both roots have one sign: both behind the origin or both ahead.
    float t = -b - std::sqrt(discriminant);
    return t >= 0.0f ? std::optional<float>(t) : std::nullopt;
}

// The finite body of a capsule: the infinite cylinder entered between the two end planes.
std::optional<float> enterCylinderBody(Vector3 o, Vector3 d, Vector3 a, Vector3 b, float radius) {
    Vector3 axis = b - a;
    float length = axis.magnitude();
    if (length <= 1e-6f) {
        return std::nullopt;
    }
    Vector3 u = axis / length;
    Vector3 oa = o - a;
    Vector3 dPerp = d - u * Vector3::dot(d, u);
    Vector3 oPerp = oa - u * Vector3::dot(oa, u);
    float qa = dPerp.sqrMagnitude();
    if (qa <= Parallel) {
        return std::nullopt;
    }
    float qb = Vector3::dot(oPerp, dPerp);
    float qc = oPerp.sqrMagnitude() - radius * radius;
    float discriminant = qb * qb - qa * qc;
    if (discriminant < 0.0f) {
        return std::nullopt;
    }
    float t = (-qb - std::sqrt(discriminant)) / qa;
    if (t < 0.0f) {
        return std::nullopt;
    }
    float along = Vector3::dot(oa + d * t, u);
    return along >= 0.0f && along <= length ? std::optional<float>(t) : std::nullopt;
}

std::optional<float> earliest(std::optional<float> a, std::optional<float> b) {
    if (!a) {
        return b;
    }
    if (!b) {
        return a;
    }
    return std::min(*a, *b);
}

std::optional<float> enterCapsule(Vector3 o, Vector3 d, Vector3 a, Vector3 b, float radius) {
    if ((o - closestOnSegment(o, a, b)).sqrMagnitude() <= radius * radius) {
        return 0.0f;
    }
    // The capsule is the union of its body and two end spheres; a ray from outside first
    // enters it where it first enters one of them.
    std::optional<float> t = enterCylinderBody(o, d, a, b, radius);
    t = earliest(t, enterSphere(o, d, a, radius));
    return earliest(t, enterSphere(o, d, b, radius));
}

struct BoxEntry {
    float t = 0.0f;
    int axis = -1; // -1: the ray starts inside
    float side = 0.0f;
};

// Slab test against the box [-half, half] in the box's own frame.
std::optional<BoxEntry> enterBox(Vector3 o, Vector3 d, Vector3 half) {
    float tNear = -std::numeric_limits<float>::infinity();
    float tFar = std::numeric_limits<float>::infinity();
    BoxEntry entry;
    for (int axis = 0; axis < 3; ++axis) {
        float oi = at(o, axis);
        float di = at(d, axis);
        float hi = at(half, axis);
        if (std::fabs(di) <= Parallel) {
            if (std::fabs(oi) > hi) {
                return std::nullopt;
            }
            continue;
        }
        float t1 = (-hi - oi) / di;
        float t2 = (hi - oi) / di;
        if (t1 > t2) {
            std::swap(t1, t2);
        }
        if (t1 > tNear) {
            tNear = t1;
            entry.axis = axis;
            entry.side = di > 0.0f ? -1.0f : 1.0f;
        }
        tFar = std::min(tFar, t2);
        if (tNear > tFar) {
            return std::nullopt;
        }
    }
    if (tFar < 0.0f) {
        return std::nullopt;
    }
    if (tNear <= 0.0f) {
        return BoxEntry{};
    }
    entry.t = tNear;
    return entry;
}

// A box grown by `radius` in every direction with rounded edges and corners: the union of the
// box stretched along each axis and a capsule along each of its twelve edges.
std::optional<float> enterRoundedBox(Vector3 o, Vector3 d, Vector3 half, float radius) {
    std::optional<float> best;
    for (int axis = 0; axis < 3; ++axis) {
        Vector3 stretched = half;
        at(stretched, axis) += radius;
        if (auto entry = enterBox(o, d, stretched)) {
            best = earliest(best, entry->t);
        }
        int u = (axis + 1) % 3;
        int v = (axis + 2) % 3;
        for (float su : {-1.0f, 1.0f}) {
            for (float sv : {-1.0f, 1.0f}) {
                Vector3 a;
                at(a, u) = su * at(half, u);
                at(a, v) = sv * at(half, v);
                Vector3 b = a;
                at(a, axis) = -at(half, axis);
                at(b, axis) = at(half, axis);
                best = earliest(best, enterCapsule(o, d, a, b, radius));
            }
        }
    }
    return best;
}

int axesOutside(Vector3 p, Vector3 half) {
    int count = 0;
    for (int axis = 0; axis < 3; ++axis) {
        count += std::fabs(at(p, axis)) > at(half, axis) ? 1 : 0;
    }
    return count;
}

std::optional<Contact> startOverlapping(const Sweep& sweep) {
    return Contact{0.0f, sweep.origin, -sweep.direction};
}

} // namespace

std::optional<Contact> cast(const Sweep& sweep, const SphereShape& sphere) {
    std::optional<float> t =
        enterSphere(sweep.origin, sweep.direction, sphere.center, sphere.radius + sweep.radius);
    if (!t || *t > sweep.maxDistance) {
        return std::nullopt;
    }
    if (*t == 0.0f) {
        return startOverlapping(sweep);
    }
    Vector3 normal = (sweep.origin + sweep.direction * *t - sphere.center).normalized();
    return Contact{*t, sphere.center + normal * sphere.radius, normal};
}

std::optional<Contact> cast(const Sweep& sweep, const CapsuleShape& capsule) {
    std::optional<float> t =
        enterCapsule(sweep.origin, sweep.direction, capsule.a, capsule.b, capsule.radius + sweep.radius);
    if (!t || *t > sweep.maxDistance) {
        return std::nullopt;
    }
    if (*t == 0.0f) {
        return startOverlapping(sweep);
    }
    Vector3 center = sweep.origin + sweep.direction * *t;
    Vector3 core = closestOnSegment(center, capsule.a, capsule.b);
    Vector3 normal = (center - core).normalized();
    return Contact{*t, core + normal * capsule.radius, normal};
}

std::optional<Contact> cast(const Sweep& sweep, const BoxShape& box) {
    Quaternion toBox = Quaternion::inverse(box.rotation);
    Vector3 o = toBox * (sweep.origin - box.center);
    Vector3 d = toBox * sweep.direction;
    Vector3 half = box.halfExtents;
    float radius = sweep.radius;

    Vector3 grown{half.x + radius, half.y + radius, half.z + radius};
    std::optional<BoxEntry> outer = enterBox(o, d, grown);
    if (!outer || outer->t > sweep.maxDistance) {
        return std::nullopt;
    }
    if (radius <= 0.0f) {
        if (outer->axis < 0) {
            return startOverlapping(sweep);
        }
        Vector3 normal;
        at(normal, outer->axis) = outer->side;
        return Contact{outer->t, sweep.origin + sweep.direction * outer->t, box.rotation * normal};
    }
    if ((o - clampToBox(o, half)).sqrMagnitude() <= radius * radius) {
        return startOverlapping(sweep);
    }
    // Entering the grown box on a face region is entering the rounded box; near an edge or a
    // corner the rounded shape is met later, if at all.
    float t = outer->t;
    if (outer->axis < 0 || axesOutside(o + d * t, half) > 1) {
        std::optional<float> rounded = enterRoundedBox(o, d, half, radius);
        if (!rounded || *rounded > sweep.maxDistance) {
            return std::nullopt;
        }
        t = *rounded;
    }
    Vector3 center = o + d * t;
    Vector3 surface = clampToBox(center, half);
    Vector3 normal = (center - surface).normalized();
    return Contact{t, box.center + box.rotation * surface, box.rotation * normal};
}

} // namespace engine::shapecast
