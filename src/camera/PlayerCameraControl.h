/*
 * Holds the orbit camera's state and the panel that tunes it. Touches change angle.y directly, and
 * a release starts RotateInertance and SnapAngle, which both go on changing it frame by frame
 * until they finish or a new drag stops them. The camera's update hands target, distance, angle
 * and offset to the base class.
 */
#pragma once

#include "camera/SphereTransform.h"
#include "engine/math/Vector2.h"
#include "engine/time/Routine.h"

namespace engine {
struct Touch;
class GameObject;
class Slider;
class Text;
class Toggle;
} // namespace engine

// The board scenes' camera: drag to orbit, coast after release, snap to 45 + k x 90 degrees.
class PlayerCameraControl : public SphereTransformController {
public:
    static inline engine::Ref<PlayerCameraControl> instance;

    engine::Vector3 target;
    float distance = 0.0f;
    engine::Vector3 angle;
    engine::Vector3 offset;
    engine::Ref<engine::Toggle> tog;
    engine::Ref<engine::GameObject> root;
    bool isRotate = false;
    float rotateSpeed = 5.0f;
    float rotateSpeedTouch = 3.0f;
    float rotateDotTime = 2.0f;
    // Refreshed at the top of update; the routines and Relese read this copy.
    float deltaTime = 0.0f;
    // start() switches this, inertance and snapEasyIn on, whatever was set before.
    bool snap = false;
    bool inertance = false;
    bool snapEasyIn = false;
    engine::Vector2 dragDelta;
    // Tells a drag from a tap: only a touch that moved coasts and snaps when it ends.
    bool moved = false;
    float baseAngle = 45.0f;
    // FindTargetangleY divides by this, so it must not be zero. With base 45 and step 90, an angle
    // of 100 snaps to 135.
    float rotateStep = 90.0f;
    float inertanceScale = 1.0f;
    // Applied once per frame, not per second: at 0.5 a speed of 40 falls to 20, then 10. It must
    // stay below 1 for the coast to end.
    float inertanceDamping = 0.5f;
    engine::RoutineHandle rotateInertanceEnumerator;
    float lerpT = 10.0f;

    void awake() override;
    void start() override;
    void update() override;

    void Drag();
    void Relese();
    engine::Routine RotateInertance(float speed);
    engine::Routine SnapAngle();
    float FindTargetangleY();

private:
    void followTouch(const engine::Touch& touch);
};

// A tuning panel that feeds slider values into the orbit camera.
class CameraControlDebugUI : public engine::Component {
public:
    engine::Ref<PlayerCameraControl> canvas;
    engine::Ref<engine::Slider> rotateSpeed;
    engine::Ref<engine::Slider> snapSpeed;
    engine::Ref<engine::Slider> inertanceScale;
    engine::Ref<engine::Slider> inertanceDamping;
    engine::Ref<engine::Toggle> snap;
    engine::Ref<engine::Toggle> snapEasyIn;
    engine::Ref<engine::Toggle> inertance;
    engine::Ref<engine::Text> rotateSpeedText;
    engine::Ref<engine::Text> snapSpeedText;
    engine::Ref<engine::Text> inertanceScaleText;
    engine::Ref<engine::Text> inertanceDampingText;

    void update() override;
};
