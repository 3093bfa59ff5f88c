#pragma once

// Conversions between the engine's math and Bullet's. Both use the same numbers for the same
// point and the same rotation (Hamilton quaternions, column vectors), so nothing flips.
// Only engine sources include this header: the games never see Bullet.

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

namespace engine::bullet {

inline btVector3 toBullet(Vector3 v) {
    return {v.x, v.y, v.z};
}

inline btQuaternion toBullet(Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}

inline btTransform toBullet(Vector3 position, Quaternion rotation) {
    return btTransform(toBullet(rotation), toBullet(position));
}

inline Vector3 fromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

inline Quaternion fromBullet(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}

} // namespace engine::bullet
