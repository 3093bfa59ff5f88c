/*
 * Builds rotations from angles, axes and directions, blends between them, and turns them back into
 * Euler angles. Input without a usable direction or length falls back to identity. Since q and -q
 * are the same rotation, the blends flip one operand when the dot product is negative, to take the
 * shorter way round. Blends and direction-based results are normalized at the end, so rounding
 * does not pile up over repeated use.
 */
#include "engine/math/Quaternion.h"

#include <cmath>

namespace engine {
namespace {

float wrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) {
        wrapped += 360.0f;
    }
    // fmod keeps the sign, so -90 becomes 270 above. A tiny negative such as -0.000001 plus 360
    // rounds to 360 itself, which must become 0 to stay in [0, 360).
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

// Expects perpendicular unit columns. Each branch solves for a component that is well away from
// zero and divides by four times it. A half turn about x has diagonal (1, -1, -1) and trace -1, so
// the second branch runs: s = 4, x = 1 and the rest 0.
Quaternion fromRotationColumns(Vector3 right, Vector3 up, Vector3 forward) {
    // The rotation matrix has right, up and forward as its columns.
    float m00 = right.x, m01 = up.x, m02 = forward.x;
    float m10 = right.y, m11 = up.y, m12 = forward.y;
    float m20 = right.z, m21 = up.z, m22 = forward.z;
    float trace = m00 + m11 + m22;
    Quaternion q;
    if (trace > 0.0f) {
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return Quaternion::normalize(q);
}

} // namespace

Quaternion Quaternion::euler(float pitch, float yaw, float roll) {
    Quaternion qx = angleAxis(pitch, Vector3::right());
    Quaternion qy = angleAxis(yaw, Vector3::up());
    Quaternion qz = angleAxis(roll, Vector3::forward());
    // The rightmost factor acts first: roll about z, then pitch about x, then yaw about y.
    // eulerAngles() relies on this order.
    return qy * qx * qz;
}

Quaternion Quaternion::angleAxis(float degrees, Vector3 axis) {
    Vector3 n = axis.normalized();
    if (n.sqrMagnitude() == 0.0f) {
        return identity();
    }
    // A quaternion holds half the angle: 180 degrees about up gives (0, 1, 0, 0).
    float half = degrees * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::lookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.normalized();
    if (f.sqrMagnitude() == 0.0f) {
        return identity();
    }
    Vector3 r = Vector3::cross(up, f).normalized();
    if (r.sqrMagnitude() == 0.0f) {
        // `up` is parallel to `forward`: any perpendicular right axis will do.
        r = Vector3::cross(std::fabs(f.y) < 0.999f ? Vector3::up() : Vector3::forward(), f).normalized();
    }
    // Recomputed to be perpendicular to both axes, so the `up` argument is only a hint and need
    // not be at right angles to `forward`.
    Vector3 u = Vector3::cross(f, r);
    return fromRotationColumns(r, u, f);
}

Quaternion Quaternion::fromToRotation(Vector3 from, Vector3 to) {
    Vector3 a = from.normalized();
    Vector3 b = to.normalized();
    float d = Vector3::dot(a, b);
    if (d >= 1.0f - 1e-6f) {
        return identity();
    }
    // For opposite vectors the cross product vanishes and gives no axis, so a half turn about some
    // perpendicular is used. The second choice serves when `a` lies along the right axis.
    if (d <= -1.0f + 1e-6f) {
        Vector3 axis = Vector3::cross(Vector3::right(), a);
        if (axis.sqrMagnitude() < 1e-6f) {
            axis = Vector3::cross(Vector3::up(), a);
        }
        return angleAxis(180.0f, axis);
    }
    Vector3 c = Vector3::cross(a, b);
    // Adding 1 to the cosine halves the angle after normalizing. At 90 degrees the cross product
    // has length 1 and w is 1, giving 0.7071 each, the sine and cosine of 45.
    return normalize({c.x, c.y, c.z, 1.0f + d});
}

float Quaternion::angle(Quaternion a, Quaternion b) {
    float d = std::fmin(std::fabs(dot(a, b)), 1.0f);
    // Rotations closer than about 0.16 degrees report exactly 0, which rotateTowards() takes as
    // arrived. The cap at 1 above keeps acos in its domain.
    return d > 0.999999f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::slerp(Quaternion a, Quaternion b, float t) { return slerpUnclamped(a, b, Mathf::clamp01(t)); }

Quaternion Quaternion::slerpUnclamped(Quaternion a, Quaternion b, float t) {
    float d = dot(a, b);
    if (d < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // Near-equal rotations make sinTheta almost zero, so a straight blend replaces the division.
    if (d > 0.9995f) {
        return normalize({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                          a.w + (b.w - a.w) * t});
    }
    float theta = std::acos(d);
    float sinTheta = std::sin(theta);
    float wa = std::sin((1.0f - t) * theta) / sinTheta;
    float wb = std::sin(t * theta) / sinTheta;
    return normalize({a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb});
}

// Cheaper than slerp() but does not turn at constant speed; the ends and the path are the same.
Quaternion Quaternion::lerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::clamp01(t);
    if (dot(a, b) < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
    }
    return normalize({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t});
}

Quaternion Quaternion::rotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    float total = angle(from, to);
    if (total == 0.0f) {
        return to;
    }
    // With 90 degrees to go and a limit of 30, t is 1/3. The cap prevents overshoot; a negative
    // limit turns away from the target.
    return slerpUnclamped(from, to, std::fmin(1.0f, maxDegrees / total));
}

Quaternion Quaternion::normalize(Quaternion q) {
    float length = std::sqrt(dot(q, q));
    if (length < Mathf::Epsilon) {
        return identity();
    }
    return {q.x / length, q.y / length, q.z / length, q.w / length};
}

Vector3 Quaternion::operator*(Vector3 v) const {
    // v' = v + 2w(q x v) + 2 q x (q x v), with q the vector part.
    Vector3 q{x, y, z};
    // The shared factor 2(q x v) serves both terms. The formula holds for unit quaternions only.
    Vector3 t = Vector3::cross(q, v) * 2.0f;
    return v + t * w + Vector3::cross(q, t);
}

Vector3 Quaternion::eulerAngles() const {
    // The rotation matrix is Ry * Rx * Rz; read pitch from m12, yaw from m02/m22, roll from m10/m11.
    Quaternion q = normalize(*this);
    float m02 = 2.0f * (q.x * q.z + q.w * q.y);
    float m10 = 2.0f * (q.x * q.y + q.w * q.z);
    float m11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
    float m12 = 2.0f * (q.y * q.z - q.w * q.x);
    float m22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
    // Rounding can push the sine just past 1, where asin would return NaN.
    float sinPitch = Mathf::clamp(-m12, -1.0f, 1.0f);
    float pitch = std::asin(sinPitch);
    float yaw = 0.0f;
    float roll = 0.0f;
    // Within about 0.26 degrees of straight up or down, the entries read for yaw and roll are near
    // zero and their ratios unreliable.
    if (std::fabs(sinPitch) < 0.99999f) {
        yaw = std::atan2(m02, m22);
        roll = std::atan2(m10, m11);
    } else {
        // Gimbal lock: put the whole turn into yaw.
        float m00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
        float m20 = 2.0f * (q.x * q.z - q.w * q.y);
        // With roll taken as 0, m00 is the cosine of yaw and m20 its negated sine.
        yaw = std::atan2(-m20, m00);
    }
    // Negative angles come back wrapped: a pitch of -30 is returned as 330.
    return {wrapDegrees(pitch * Mathf::Rad2Deg), wrapDegrees(yaw * Mathf::Rad2Deg), wrapDegrees(roll * Mathf::Rad2Deg)};
}

} // namespace engine
