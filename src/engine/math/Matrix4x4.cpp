/*
 * Builds, combines, inverts and applies 4x4 transforms for column vectors. The affine builders
 * start from identity and overwrite the entries they need, while the projection starts from zeros.
 * In a product the right-hand matrix acts first, and translation sits in the last column, so a
 * vector picks it up only in proportion to its w.
 */
#include "engine/math/Matrix4x4.h"

#include <cmath>

namespace engine {

Matrix4x4 Matrix4x4::identity() {
    Matrix4x4 r;
    for (int i = 0; i < 4; ++i) {
        r.m[i][i] = 1.0f;
    }
    return r;
}

Matrix4x4 Matrix4x4::translate(Vector3 t) {
    Matrix4x4 r = identity();
    r.m[0][3] = t.x;
    r.m[1][3] = t.y;
    r.m[2][3] = t.z;
    return r;
}

// Expects a unit quaternion, since nothing is normalized here. A 90 degree turn about z has z = w
// = 0.7071, so zz and wz are 0.5; m[0][0] becomes 0 and m[1][0] becomes 1, which sends the x axis
// to y.
Matrix4x4 Matrix4x4::rotate(Quaternion q) {
    float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    Matrix4x4 r = identity();
    r.m[0][0] = 1.0f - 2.0f * (yy + zz);
    r.m[0][1] = 2.0f * (xy - wz);
    r.m[0][2] = 2.0f * (xz + wy);
    r.m[1][0] = 2.0f * (xy + wz);
    r.m[1][1] = 1.0f - 2.0f * (xx + zz);
    r.m[1][2] = 2.0f * (yz - wx);
    r.m[2][0] = 2.0f * (xz - wy);
    r.m[2][1] = 2.0f * (yz + wx);
    r.m[2][2] = 1.0f - 2.0f * (xx + yy);
    return r;
}

Matrix4x4 Matrix4x4::scale(Vector3 s) {
    Matrix4x4 r = identity();
    r.m[0][0] = s.x;
    r.m[1][1] = s.y;
    r.m[2][2] = s.z;
    return r;
}

// Equals translate(t) * rotate(q) * scale(s) without the two products: scaling on the right
// multiplies the rotation's columns. A point is scaled first, then rotated, then moved.
Matrix4x4 Matrix4x4::TRS(Vector3 t, Quaternion q, Vector3 s) {
    Matrix4x4 r = rotate(q);
    for (int row = 0; row < 3; ++row) {
        r.m[row][0] *= s.x;
        r.m[row][1] *= s.y;
        r.m[row][2] *= s.z;
    }
    r.m[0][3] = t.x;
    r.m[1][3] = t.y;
    r.m[2][3] = t.z;
    return r;
}

// Needs a nonzero aspect and near different from far. With near 1 and far 3 the depth row is 2z -
// 3: z = 1 gives -1 / 1 = -1, and z = 3 gives 3 / 3 = 1.
Matrix4x4 Matrix4x4::perspective(float fovYDegrees, float aspect, float near, float far) {
    float f = 1.0f / std::tan(fovYDegrees * Mathf::Deg2Rad * 0.5f);
    Matrix4x4 r;
    r.m[0][0] = f / aspect;
    r.m[1][1] = f;
    r.m[2][2] = (far + near) / (far - near);
    r.m[2][3] = -2.0f * far * near / (far - near);
    // Copies the view-space z into w, so the later divide shrinks distant points.
    r.m[3][2] = 1.0f;
    return r;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) {
                sum += m[row][k] * o.m[k][col];
            }
            r.m[row][col] = sum;
        }
    }
    return r;
}

Vector4 Matrix4x4::operator*(Vector4 v) const {
    auto row = [&](int i) { return m[i][0] * v.x + m[i][1] * v.y + m[i][2] * v.z + m[i][3] * v.w; };
    return {row(0), row(1), row(2), row(3)};
}

Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            r.m[row][col] = m[col][row];
        }
    }
    return r;
}

Matrix4x4 Matrix4x4::inverse() const {
    // Gauss-Jordan elimination with partial pivoting; a singular matrix inverts to zero.
    std::array<std::array<float, 8>, 4> a{};
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            a[row][col] = m[row][col];
        }
        // The right half starts as identity. Every row operation acts on both halves, so once the
        // left half is identity the right half is the inverse.
        a[row][4 + row] = 1.0f;
    }
    for (int col = 0; col < 4; ++col) {
        // Taking the largest remaining entry avoids dividing by zero or a tiny value; a 90 degree
        // rotation has a zero at the top left yet inverts well.
        int pivot = col;
        for (int row = col + 1; row < 4; ++row) {
            if (std::fabs(a[row][col]) > std::fabs(a[pivot][col])) {
                pivot = row;
            }
        }
        // The limit is absolute: a uniform scale of 1e-13 also counts as singular.
        if (std::fabs(a[pivot][col]) < 1e-12f) {
            return Matrix4x4{};
        }
        std::swap(a[col], a[pivot]);
        float inv = 1.0f / a[col][col];
        for (float& value : a[col]) {
            value *= inv;
        }
        for (int row = 0; row < 4; ++row) {
            if (row == col) {
                continue;
            }
            // Copied first, because the loop overwrites a[row][col] when k reaches col.
            float factor = a[row][col];
            for (int k = 0; k < 8; ++k) {
                a[row][k] -= factor * a[col][k];
            }
        }
    }
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            r.m[row][col] = a[row][4 + col];
        }
    }
    return r;
}

Vector3 Matrix4x4::multiplyPoint(Vector3 p) const {
    Vector4 r = *this * Vector4(p, 1.0f);
    // A w of zero has no finite point; the undivided coordinates are returned.
    float w = r.w != 0.0f ? r.w : 1.0f;
    return {r.x / w, r.y / w, r.z / w};
}

// Matches multiplyPoint() only when the bottom row is (0, 0, 0, 1), as it is after TRS().
Vector3 Matrix4x4::multiplyPoint3x4(Vector3 p) const {
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
            m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
}

// Leaves out the last column, so directions are not moved.
Vector3 Matrix4x4::multiplyVector(Vector3 v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

} // namespace engine
