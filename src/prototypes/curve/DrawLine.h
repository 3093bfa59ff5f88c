#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"

#include <vector>

namespace engine {
struct Gesture;
} // namespace engine

// Samples a cubic Bezier path through four control nodes into 51 points, sets out markers on
// it and moves a ball along it, about one sample per frame, starting over after the last.
class DrawLine : public engine::Component {
public:
    static constexpr int Samples = 51;
    static constexpr int MarkerCount = 50;

    engine::Ref<engine::GameObject> ball; // its parent node is what moves
    engine::Prefab pointPrefab;
    std::vector<engine::Ref<engine::Transform>> gameOjbet_tran; // the four control nodes, in order
    std::vector<engine::Vector3> point;
    float speed = 0.0f;
    int i = 0; // the sample the ball is heading for
    engine::Ref<engine::Transform> posCtrl1;
    engine::Ref<engine::Transform> posCtrl2;
    std::vector<engine::Ref<engine::GameObject>> pointGos;

    void awake() override;
    void update() override;

    // Throws std::invalid_argument unless all four control nodes are there.
    void GetPathPoints();
    // The development view's pass: rebuilds the path, draws it in yellow and sets out a marker on
    // every third sample.
    void OnDrawGizmos();
    void setPointPos(int index, engine::Vector3 pos);

    void OnDragEvent(const engine::Gesture& gesture);
    void OnSwipeStart(const engine::Gesture& gesture);
    void OnSwipe(const engine::Gesture& gesture);
    void OnSwipeEnd(const engine::Gesture& gesture);

private:
    engine::Transform* ballHolder() const;
};
