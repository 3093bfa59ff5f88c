/*
 * Lays out a flat arrow by turning and moving the root, then sizing and placing its parts along
 * local z.
 */
#include "tactics/presentation/BoardArrow.h"

#include "engine/math/Quaternion.h"
#include "tactics/presentation/BoardMarks.h"

#include <algorithm>

void BoardArrow::span(engine::Vector3 from, engine::Vector3 to, engine::Color color) {
    engine::Vector3 along = to - from;
    along.y = 0.0f;
    // Both ends give up the inset: with 0.3, points 2.0 apart leave 1.4. The floor of 0.05 keeps
    // the shaft's length positive when the points nearly meet.
    const float length = std::max(along.magnitude() - 2.0f * inset, 0.05f);
    engine::Transform& self = *transform();
    if (along.sqrMagnitude() > 1e-8f) {
        self.setRotation(engine::Quaternion::lookRotation(along, engine::Vector3::up()));
    }
    self.setPosition(from + along.normalized() * inset);
    if (shaft) {
        engine::Vector3 scale = shaft->transform()->localScale();
        shaft->transform()->setLocalScale({scale.x, scale.y, length});
        shaft->transform()->setLocalPosition({0.0f, 0.0f, length * 0.5f});
    }
    if (head) {
        head->transform()->setLocalPosition({0.0f, 0.0f, length});
    }
    paintShapes(*gameObject(), color);
}
