#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Transform.h"

#include <utility>
#include <vector>

// Markers made from one template, as many as a frame shows, and kept for the frames after: a
// frame takes them with next() between begin() and end(), and end() hides those it left.
class MarkerPool {
public:
    engine::Prefab prefab;
    engine::Ref<engine::Transform> parent;

    MarkerPool() = default;
    MarkerPool(engine::Prefab prefab, engine::Transform* parent)
        : prefab(std::move(prefab)), parent(parent) {}

    void begin() { used_ = 0; }
    // A shown marker; null when there is no template.
    engine::GameObject* next();
    void end();
    // The markers shown in the last frame, in the order they were taken.
    std::vector<engine::GameObject*> shown() const;

private:
    std::vector<engine::Ref<engine::GameObject>> markers_;
    std::size_t used_ = 0;
};
