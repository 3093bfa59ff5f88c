#include "camera/PlayerCameraControl.h"

#include "camera/WheelZoom.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/time/Clock.h"
#include "engine/ui/EventSystem.h"

#include <cmath>

namespace {

// Degrees of drag per pixel of finger travel, before rotateSpeed.
constexpr float DragPerPixel = 0.1f;

} // namespace

void PlayerCameraControl::awake() {
    instance = this;
}

void PlayerCameraControl::start() {
    snap = true;
    inertance = true;
    snapEasyIn = true;
}

void PlayerCameraControl::update() {
    deltaTime = engine::Time::deltaTime();
    if (isRotate && engine::Input::touchCount() > 0) {
        engine::Touch touch = engine::Input::getTouch(0);
        if (engine::EventSystem::current().isPointerOverGameObject(touch.fingerId)) {
            if (moved) {
                Relese();
            }
            moved = false;
            return;
        }
        followTouch(touch);
    }
    SetTransformData(target, distance, angle, offset);
    zoomMainCamera(engine::Input::getAxis("Mouse ScrollWheel"));
}

void PlayerCameraControl::followTouch(const engine::Touch& touch) {
    switch (touch.phase) {
    case engine::TouchPhase::Began:
        moved = false;
        break;
    case engine::TouchPhase::Moved:
        moved = true;
        dragDelta = touch.deltaPosition * DragPerPixel;
        Drag();
        break;
    case engine::TouchPhase::Ended:
        if (moved) {
            Relese();
        }
        moved = false;
        break;
    default:
        break;
    }
}

void PlayerCameraControl::Drag() {
    stopAllRoutines();
    angle.y -= dragDelta.x * rotateSpeed;
}

void PlayerCameraControl::Relese() {
    if (inertance) {
        // A frame of no time (the game paused) gives no speed rather than an infinite one.
        float speed = deltaTime > 0.0f ? dragDelta.x * (1.0f / deltaTime) : 0.0f;
        rotateInertanceEnumerator = startRoutine(RotateInertance(speed));
    }
    if (snap) {
        startRoutine(SnapAngle());
    }
}

engine::Routine PlayerCameraControl::RotateInertance(float speed) {
    speed *= inertanceScale;
    while (std::fabs(speed) > 0.1f) {
        angle.y -= speed * deltaTime;
        speed *= inertanceDamping;
        co_await engine::nextFrame();
    }
}

// Nearest of baseAngle + k x rotateStep to angle.y; fmod keeps the sign of the dividend.
float PlayerCameraControl::FindTargetangleY() {
    baseAngle = std::fmod(baseAngle, rotateStep);
    float rem = std::fmod(angle.y, rotateStep);
    if (baseAngle < 0.0f) {
        baseAngle += rotateStep;
    }
    auto n = static_cast<int>(angle.y / rotateStep);
    if (std::fabs(rem - baseAngle) > rotateStep * 0.5f) {
        n = n > 0 ? n + 1 : n - 1;
    }
    return baseAngle + rotateStep * static_cast<float>(n);
}

// Slow while far from the goal, faster as it closes in; once the camera is more than 1.11
// half-steps from the goal (the coast carried it on), the nearest snap angle is looked up again.
engine::Routine PlayerCameraControl::SnapAngle() {
    float goal = FindTargetangleY();
    float force = 1.0f;
    float halfStep = rotateStep * 0.5f;
    while (std::fabs(goal - angle.y) > 0.1f) {
        if (snapEasyIn) {
            if (force < 0.0f || force > 1.0f) {
                goal = FindTargetangleY();
            }
            force = engine::Mathf::lerpUnclamped(1.0f, 0.1f, std::fabs((goal - angle.y) / halfStep));
        }
        angle.y = engine::Mathf::lerp(angle.y, goal, lerpT * force * deltaTime);
        co_await engine::nextFrame();
    }
    angle.y = goal;
}
