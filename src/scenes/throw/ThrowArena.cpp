#include "scenes/throw/ThrowArena.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/GameObject.h"
#include "scenes/SceneKit.h"

namespace scenes::throwing {
namespace {

using engine::Color;
using engine::PrimitiveType;
using engine::Vector3;

struct Block {
    const char* name;
    Vector3 centre;
    Vector3 size;
    Color color;
};

const Color Sand{0.72f, 0.62f, 0.45f};
const Color Stone{0.52f, 0.5f, 0.55f};
const Color Wood{0.55f, 0.36f, 0.2f};

// Boxes the bullets meet. The walls come in panels: the backend sorts faces by their middle, and
// a long face would hide what stands in front of its far end.
const Block Blocks[] = {
    {"BackWall", {-8, 1.5f, 19.5f}, {8, 3, 0.6f}, Stone},
    {"BackWall", {0, 1.5f, 19.5f}, {8, 3, 0.6f}, Stone},
    {"BackWall", {8, 1.5f, 19.5f}, {8, 3, 0.6f}, Stone},
    {"WallL", {-11.7f, 1.2f, 1.5f}, {0.6f, 2.4f, 6}, Stone},
    {"WallL", {-11.7f, 1.2f, 7.5f}, {0.6f, 2.4f, 6}, Stone},
    {"WallL", {-11.7f, 1.2f, 13.5f}, {0.6f, 2.4f, 6}, Stone},
    {"WallR", {11.7f, 1.2f, 1.5f}, {0.6f, 2.4f, 6}, Stone},
    {"WallR", {11.7f, 1.2f, 7.5f}, {0.6f, 2.4f, 6}, Stone},
    {"WallR", {11.7f, 1.2f, 13.5f}, {0.6f, 2.4f, 6}, Stone},
    {"Crate", {-1.1f, 0.9f, 11}, {2.0f, 1.8f, 0.7f}, Wood},
    {"Barrel", {6.5f, 0.8f, 6}, {1.0f, 1.6f, 1.0f}, Wood},
};

// The ground's top is at height 0, from wall to wall: tiles of the subdivided plane primitive
// (10 x 10 cells), for the same reason as the wall panels, each with a box under it.
void buildGround(engine::Transform* yard, int environment) {
    const Vector3 tileScale{0.76f, 1.0f, 0.85f}; // 7.6 by 8.5 units
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            Vector3 centre{static_cast<float>(column - 1) * 7.6f, 0.0f, static_cast<float>(row) * 8.5f - 2.25f};
            Color tint = (row + column) % 2 == 0 ? Sand : Color{0.69f, 0.59f, 0.43f};
            engine::GameObject* tile = makeShape("Ground", yard, {PrimitiveType::Plane, centre, tileScale, {}, tint});
            tile->setLayer(environment);
            auto* box = tile->addComponent<engine::BoxCollider>();
            box->setCenter({0.0f, -0.1f, 0.0f});
            box->setSize({10.0f, 0.2f, 10.0f});
        }
    }
}

void buildBlocks() {
    int environment = engine::LayerMask::nameToLayer("Enviroment");
    engine::Transform* yard = makeGroup("Yard", nullptr)->transform();
    buildGround(yard, environment);
    for (const Block& block : Blocks) {
        engine::GameObject* piece = makeShape(block.name, yard, {PrimitiveType::Cube, block.centre, block.size, {}, block.color});
        piece->setLayer(environment);
        piece->addComponent<engine::BoxCollider>();
    }
}

void buildCamera() {
    engine::GameObject* view = engine::GameObject::create("Main Camera");
    view->setTag("MainCamera");
    view->transform()->setPosition({0.0f, 5.4f, -6.6f});
    view->transform()->lookAt(Vector3{0.0f, 0.6f, 8.5f});
    view->addComponent<engine::Camera>()->setFieldOfView(55.0f);
}

void buildSun() {
    engine::GameObject* sun = engine::GameObject::create("Sun");
    sun->transform()->setEulerAngles({55.0f, -30.0f, 0.0f});
    sun->addComponent<engine::Light>()->setIntensity(1.1f);
}

} // namespace

void buildArena() {
    buildBlocks();
    buildCamera();
    buildSun();
}

} // namespace scenes::throwing
