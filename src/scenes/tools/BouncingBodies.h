#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

#include <vector>

namespace scenes::recorderDemo {

// Drops every child of its object onto the floor (y = 0) inside a square arena and keeps it
// bouncing and tumbling, in the physics step: a body whose bounce has died down is thrown up
// again. Sizes come from each child's scale.
class BouncingBodies : public engine::Component {
public:
    float gravity = 14.0f;     // units per second squared
    float bounciness = 0.75f;  // share of the speed kept by a bounce
    float halfWidth = 5.0f;    // of the arena, from its centre
    float restingSpeed = 3.0f; // below this a bounce throws the body up again

    void start() override;
    void fixedUpdate() override;

    // Throws every body up again.
    void launch();

private:
    struct Body {
        engine::Vector3 velocity;
        engine::Vector3 spinAxis;
        float spinRate = 0.0f; // degrees per second
        float radius = 0.5f;
    };

    void move(engine::Transform& item, Body& body, float dt) const;
    void throwUp(Body& body) const;

    std::vector<Body> bodies;
};

} // namespace scenes::recorderDemo
