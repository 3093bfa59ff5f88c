#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

namespace engine {
class GameObject;
class Toggle;
} // namespace engine

// The older board camera turner: a horizontal swipe moves the main camera from one of four
// stations around the board to the next, turning it about the world's vertical axis.
class SceneRotation : public engine::Component {
public:
    engine::Ref<engine::Toggle> tog;
    engine::Ref<engine::GameObject> root;
    bool isRotate = false;
    float rotateSpeed = 5.0f;
    float rotateSpeedTouch = 3.0f;
    bool isDot = false;
    engine::Vector3 v1{3.75f, 7.46f, -3.75f};
    engine::Vector3 v2{3.75f, 7.46f, 3.75f};
    engine::Vector3 v3{-3.75f, 7.46f, 3.75f};
    engine::Vector3 v4{-3.75f, 7.46f, -3.75f};
    engine::Vector3 r1{57.0f, -45.0f, 0.0f};
    engine::Vector3 r2{57.0f, -135.0f, 0.0f};
    engine::Vector3 r3{57.0f, -225.0f, 0.0f};
    engine::Vector3 r4{57.0f, 45.0f, 0.0f};
    float mx = 0.0f;

    void start() override;
    void update() override;

    void RotateCamera(float mousex);
    void enddot() { isDot = false; }
    engine::Routine wait(engine::Vector3 vnext, engine::Vector3 rnext, float way);

private:
    void placeStations(float pitch, float c, float height);
    void tiltWithMouse();
};
