#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class Animator;
class RagdollUtility;
} // namespace engine

class RayCaster;

// A target of the throwing level: it registers with the level state while it exists and
// collapses into a ragdoll when a bullet hits it.
class Enemy : public engine::Component {
public:
    std::vector<engine::Ref<RayCaster>> bulletHited;
    engine::Ref<engine::RagdollUtility> ragdollUtility;
    engine::Ref<engine::Animator> animator;
    bool Alive = true;

    void start() override;
    void onDestroy() override;

    // `force` is the hitting bullet's displacement over its last frame; a tenth of it pushes the body.
    void Die(engine::Vector3 force);
};
