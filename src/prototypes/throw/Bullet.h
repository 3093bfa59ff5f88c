#pragma once

#include "engine/scene/Component.h"

class TrajectoryControl;

// A thrown projectile: it follows its trajectory's live path, then flies straight on along its
// last heading until it has travelled `life` path lengths. Its end runs the level's outcome check.
class Bullet : public engine::Component {
public:
    engine::Ref<TrajectoryControl> trajectory;
    float speed = 0.0f;     // world units per second
    float life = 2.0f;      // in path lengths
    float time = 0.0f;      // path parameter: 1 is the path's end
    float deltaTime = 0.0f; // seconds of the last frame

    void start() override;
    void update() override;
    void onDestroy() override;

    void FlyAlongCurve(float time);
};
