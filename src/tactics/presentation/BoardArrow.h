#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

// An arrow lying on the board: a shaft along its forward axis and a head at the shaft's end.
class BoardArrow : public engine::Component {
public:
    engine::Ref<engine::GameObject> shaft;
    engine::Ref<engine::GameObject> head;
    // World units between the arrow's ends and the cell centres it joins, so it stays clear of
    // the fighters' feet.
    float inset = 0.3f;

    // Lays the arrow from `from` to `to`, at `from`'s height, in `color`.
    void span(engine::Vector3 from, engine::Vector3 to, engine::Color color);
};
