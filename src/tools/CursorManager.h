#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"

#include <memory>
#include <vector>

namespace engine {
class AudioClip;
} // namespace engine

// The plane in which the cursor object follows the point under the mouse.
enum class AxisPair { XY = 0, YZ = 1, XZ = 2 };

// Keeps its object on the scene point under the mouse cursor and sets a marker there on every
// click, up to a limit. One per scene.
class CursorManager : public engine::Component {
public:
    static inline engine::Ref<CursorManager> instance;

    std::shared_ptr<engine::AudioClip> clickAudio; // when set, a click plays this object's sound source
    engine::Prefab clickMarker;
    engine::Prefab clickEffect;
    int markerLimit = 20;
    bool limitMarkers = false;
    std::vector<engine::Ref<engine::GameObject>> activeMarkers; // oldest first
    bool destroyOldestMarker = false;
    bool hideMouseCursor = false;
    AxisPair axisPair = AxisPair::XY;
    engine::Ref<engine::Transform> effectContainer;

    void awake() override;
    void start() override;
    void update() override;

    void GenerateMarker();

private:
    void followCursor();
};
