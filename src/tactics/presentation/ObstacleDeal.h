#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <vector>

// Makes the scenery between the camera and the arena see-through.
class ObstacleDeal : public engine::Component {
public:
    static inline engine::Ref<ObstacleDeal> instance;

    engine::Ref<engine::GameObject> target;
    std::vector<engine::Ref<engine::Transform>> ObstacleRoots;
    engine::Ref<engine::Transform> sceneRoot;
    engine::Color color1;
    engine::Color color2;
    engine::Color color3;

    void awake() override;
    void update() override;
};
