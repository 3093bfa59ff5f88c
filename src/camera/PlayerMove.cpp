/*
 * Reads the movement axes each frame, turns them into a direction on the ground and shifts and
 * turns the object along it. The two key events are raised independently of movement, so they work
 * while standing still.
 */
#include "camera/PlayerMove.h"

#include "engine/anim/Damper.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/time/Clock.h"

namespace {

constexpr float Negligible = 0.001f;

} // namespace

void PlayerMove::update() {
    engine::Vector3 input{engine::Input::getAxis("Horizontal"), 0.0f, engine::Input::getAxis("Vertical")};
    if (input.magnitude() > 0.0f) {
        move(input);
    }
    if (engine::Input::getKeyDown(engine::KeyCode::Space)) {
        spaceAction.raise();
    }
    if (engine::Input::getKeyDown(engine::KeyCode::Return)) {
        enterAction.raise();
    }
}

void PlayerMove::move(engine::Vector3 input) {
    engine::Vector3 reference = engine::Vector3::forward();
    if (!worldDirection) {
        engine::Camera* camera = engine::Camera::main();
        if (!camera) {
            return;
        }
        // From the camera to the character: with the camera at (0, 5, -10) and the character at
        // the origin, flattening and normalizing leave (0, 0, 1), so "up" moves away from the
        // camera.
        reference = transform()->position() - camera->transform()->position();
    }
    reference.y = 0.0f;
    reference = reference.normalized();
    // A camera straight above leaves no heading once y is dropped, and lookRotation needs one.
    if (reference.magnitude() <= Negligible) {
        return;
    }
    // The rotation keeps the input's length, so a half-pressed axis moves at half speed.
    engine::Vector3 direction = engine::Quaternion::lookRotation(reference) * input;
    if (direction.magnitude() <= Negligible) {
        return;
    }
    float deltaTime = engine::Time::deltaTime();
    transform()->setPosition(transform()->position() + direction * speed * deltaTime);
    if (rotatePlayer) {
        // The share of the remaining turn covered this frame: 1% is left after rotationDamping.
        float share = engine::Damper::damp(1.0f, rotationDamping, deltaTime);
        // The character turns to where it moves, not to where the camera looks.
        engine::Quaternion facing = engine::Quaternion::lookRotation(direction);
        transform()->setRotation(engine::Quaternion::slerp(transform()->rotation(), facing, share));
    }
}
