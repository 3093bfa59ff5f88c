/*
 * Moves the children of one object with its own arithmetic: gravity, a floor bounce, wall bounces
 * and a steady tumble. start() makes one Body per child, and fixedUpdate() pairs the two lists by
 * index, so the children must keep the order they had at start. Children past the end of bodies
 * are not moved.
 */
#include "scenes/tools/BouncingBodies.h"

#include "engine/scene/Transform.h"
#include "engine/time/Clock.h"
#include "engine/time/Random.h"

#include <algorithm>
#include <cmath>

namespace scenes::recorderDemo {

void BouncingBodies::start() {
    for (engine::Transform* item : transform()->children()) {
        Body body;
        body.radius = item->localScale().y * 0.5f;
        engine::Vector3 axis = engine::Random::insideUnitSphere();
        // A random vector too short to give a dependable direction is replaced by straight up.
        body.spinAxis = axis.sqrMagnitude() > 1e-4f ? axis.normalized() : engine::Vector3::up();
        body.spinRate = engine::Random::range(60.0f, 240.0f);
        bodies.push_back(body);
    }
}

void BouncingBodies::fixedUpdate() {
    float dt = engine::Time::deltaTime();
    const std::vector<engine::Transform*>& items = transform()->children();
    for (std::size_t k = 0; k < items.size() && k < bodies.size(); ++k) {
        move(*items[k], bodies[k], dt);
    }
}

void BouncingBodies::launch() {
    for (Body& body : bodies) {
        throwUp(body);
    }
}

void BouncingBodies::move(engine::Transform& item, Body& body, float dt) const {
    body.velocity.y -= gravity * dt;
    engine::Vector3 at = item.localPosition() + body.velocity * dt;
    if (at.y < body.radius) {
        at.y = body.radius;
        body.velocity.y = -body.velocity.y * bounciness;
        // With the defaults, landing at 8 leaves at 6, while landing at 3.9 leaves at 2.925, under
        // restingSpeed, and brings a new throw.
        if (body.velocity.y < restingSpeed) {
            throwUp(body);
        }
    }
    // The arena's walls turn a body back.
    float* axes[] = {&at.x, &at.z};
    float* speeds[] = {&body.velocity.x, &body.velocity.z};
    for (int a = 0; a < 2; ++a) {
        float limit = halfWidth - body.radius;
        if (std::abs(*axes[a]) > limit) {
            *axes[a] = std::clamp(*axes[a], -limit, limit);
            *speeds[a] = -*speeds[a];
        }
    }
    item.setLocalPosition(at);
    item.rotate(body.spinAxis, body.spinRate * dt, engine::Space::World);
}

void BouncingBodies::throwUp(Body& body) const {
    // Under the default gravity of 14, an upward speed of 7 rises 1.75 units and one of 11 about
    // 4.3.
    body.velocity = {engine::Random::range(-2.5f, 2.5f), engine::Random::range(7.0f, 11.0f),
                     engine::Random::range(-2.5f, 2.5f)};
}

} // namespace scenes::recorderDemo
