#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/reactive/Event.h"
#include "engine/scene/Component.h"
#include "prototypes/throw/RoundCurve.h"

namespace engine {
struct Gesture;
class Transform;
} // namespace engine

// The engine's start-up hook shares its name with the throw point `start` below: this base takes
// the hook and hands it on as startUp.
class TrajectoryControlStartUp : public engine::Component {
public:
    void start() final { startUp(); }
    virtual void startUp() = 0;
};

// Turns touches into a throwing path on the horizontal plane: a touch on the aim plane picks the
// target, a sideways drag past `moveThreshold` bends the path into an arc of the same length,
// and every release ends the aim. Path points are read live, so they always follow the latest
// touch and drag.
class TrajectoryControl : public TrajectoryControlStartUp {
public:
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Transform> start;
    engine::Ref<engine::Transform> plane;
    engine::Ref<engine::Transform> cameraDir;
    float sensibility = 5.0f;
    float arcLength = 10.0f;      // world units, straight or curved
    float moveThreshold = 0.012f; // sideways drag that bends the path
    engine::Vector2 move;         // drag since the touch, in the x–z plane

    engine::Event<> On_TouchStart;
    engine::Event<> On_Swipe;
    engine::Event<> On_SwipeEnd;

    engine::Vector3 forward;
    engine::Vector3 right;
    engine::Vector2 forwardV2;
    engine::Vector2 startV2;
    engine::Vector2 rightV2;
    bool moveOut = false;
    int layer = 0;
    RoundCurve curve;

    void startUp() override;
    void onDestroy() override;

    // `time` from 0 to 1 along the path; `radialAngle` receives the heading there, in degrees
    // about the vertical.
    engine::Vector3 GetPathPoint(float time, float& radialAngle) const;
    bool MoveDistanceGreaterThan(float distance) const;
    void BuildCurceSimple();
    void DisableControl();
    // Debug lines of the path and the aim; nothing in the game calls it.
    void DrawCircle() const;

    void TouchStart(const engine::Gesture& gesture);
    void Drag(const engine::Gesture& gesture);
    void Left(const engine::Gesture& gesture);
};
