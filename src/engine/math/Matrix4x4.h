#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

#include <array>

namespace engine {

// Column-vector convention: p' = M * p. Stored row-major as m[row][column].
struct Matrix4x4 {
    std::array<std::array<float, 4>, 4> m{};

    static Matrix4x4 identity();
    static Matrix4x4 translate(Vector3 t);
    static Matrix4x4 rotate(Quaternion q);
    static Matrix4x4 scale(Vector3 s);
    static Matrix4x4 TRS(Vector3 t, Quaternion r, Vector3 s);
    // Projection of a camera that looks along +z: clip z runs from -1 at `near` to +1 at `far`.
    static Matrix4x4 perspective(float fovYDegrees, float aspect, float near, float far);

    float operator()(int row, int column) const { return m[row][column]; }
    float& operator()(int row, int column) { return m[row][column]; }

    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector4 operator*(Vector4 v) const;
    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;

    // Full transform with the homogeneous divide.
    Vector3 multiplyPoint(Vector3 p) const;
    // Affine transform: ignores the projective row.
    Vector3 multiplyPoint3x4(Vector3 p) const;
    // Rotation and scale only.
    Vector3 multiplyVector(Vector3 v) const;

    Vector3 getColumn3(int column) const { return {m[0][column], m[1][column], m[2][column]}; }
};

} // namespace engine
