#pragma once

#include "engine/anim/AnimatorStateInfo.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
}

namespace ThrowBullet::PlayBack {

struct TransfromState {
    engine::Vector3 position;    // world
    engine::Quaternion rotation; // world

    TransfromState() = default;
    TransfromState(engine::Vector3 position, engine::Quaternion rotation) : position(position), rotation(rotation) {}
};

struct UnitState {
    TransfromState transform;
    engine::AnimatorStateInfo animatorStateInfo; // of animation layer 0
};

// A character whose pose and animation point can be snapshot and restored. It registers with the
// playback manager at start-up and leaves it when destroyed.
class PlaybackUnit : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;

    void start() override;
    void onDestroy() override;

    UnitState GetUnitState() const;
    void SetUnitState(const UnitState& state);
};

} // namespace ThrowBullet::PlayBack
