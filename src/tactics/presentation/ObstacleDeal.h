#pragma once

#include "engine/math/Color.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <cstdint>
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

private:
    // What the pieces of a root were last given. Setting the same colours every frame is most
    // of the work, so a root whose side of the camera, colours, pieces and their materials'
    // revisions are all as noted is left alone.
    struct Painted {
        engine::ObjectId root;
        bool seeThrough = false;
        engine::Color color1;
        engine::Color color2;
        engine::Color color3;
        struct Piece {
            engine::ObjectId child;
            engine::Ref<engine::MeshRenderer> renderer;
            std::uint64_t revision = 0;
        };
        std::vector<Piece> pieces;
        // A piece without a renderer may be given one at any time: such a root is painted
        // every frame.
        bool complete = false;
    };

    bool stillPainted(const Painted& painted, const engine::Transform& root, bool seeThrough) const;
    void paint(engine::Transform& root, bool seeThrough, Painted& painted);

    std::vector<Painted> painted_; // one for each of ObstacleRoots
};
