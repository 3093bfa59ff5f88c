#pragma once

#include "engine/math/Vector3.h"
#include "engine/reactive/Event.h"
#include "engine/scene/Component.h"

// The desktop keyboard mover of a character: the movement axes push it relative to the camera
// (or to the world's axes) and turn it towards where it goes; Space and Return raise events.
class PlayerMove : public engine::Component {
public:
    float speed = 5.0f; // units per second
    bool worldDirection = false;
    bool rotatePlayer = true;
    float rotationDamping = 0.5f; // seconds until 1% of a turn is left
    engine::Event<> spaceAction;
    engine::Event<> enterAction;

    void update() override;

private:
    void move(engine::Vector3 input);
};
