/*
 * Lays out a fight's surroundings from primitives: a chequered floor, a fence around it and a
 * light, with helpers for the camera and for marks. The whole arena is centred on the world origin
 * and derives from one half size, so floor, posts and boards stay in step. The tiles are for the
 * eye only, while a single collider slab and the solid fence shapes do the stopping.
 */
#include "scenes/strike/StrikeArena.h"

#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/GameObject.h"
#include "scenes/SceneKit.h"

#include <cmath>
#include <string>

namespace scenes::strike {
namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Quaternion;
using engine::Vector3;

constexpr float Tile = 2.0f;
const Color Dark{0.2f, 0.21f, 0.25f};
const Color Light{0.3f, 0.31f, 0.36f};
const Color Post{0.55f, 0.4f, 0.24f};
const Color Boards{0.42f, 0.3f, 0.18f};
constexpr float BoardHeight = 1.2f;
constexpr float BoardThickness = 0.3f;

} // namespace

void buildArena(float halfSize) {
    GameObject* floor = makeGroup("Floor", nullptr);
    // One slab under all the tiles, for the fallen to lie on.
    auto* surface = makeGroup("FloorSurface", floor->transform())->addComponent<engine::BoxCollider>();
    // Centred 0.05 down and 0.1 thick, so its top is at height zero, level with the tiles' tops.
    surface->setCenter({0.0f, -0.05f, 0.0f});
    surface->setSize({2.0f * halfSize, 0.1f, 2.0f * halfSize});
    // A half size of 13 gives 26 / 2 = 13 tiles a side. Rounding keeps a quotient just under a
    // whole number from losing a row. Pass a half size that divides into whole tiles, or the tiles
    // and the slab won't end at the same edge.
    const int tiles = static_cast<int>(std::round(2.0f * halfSize / Tile));
    for (int row = 0; row < tiles; ++row) {
        for (int column = 0; column < tiles; ++column) {
            // The half tile moves from corner to centre: with 13 the first centre is at -12 and
            // the last at 12.
            const Vector3 at{-halfSize + Tile * (static_cast<float>(column) + 0.5f), -0.05f,
                             -halfSize + Tile * (static_cast<float>(row) + 0.5f)};
            makeShape("Tile", floor->transform(),
                      {PrimitiveType::Cube, at, {Tile, 0.1f, Tile}, {}, (row + column) % 2 == 0 ? Dark : Light});
        }
    }
    GameObject* fence = makeGroup("Fence", nullptr);
    // Steps by two tiles, so with 13 tiles each side gets seven posts, from -12 to 12 and 4 units
    // apart.
    for (int i = 0; i < tiles; i += 2) {
        const float along = -halfSize + Tile * (static_cast<float>(i) + 0.5f);
        for (const Vector3& at : {Vector3{along, 0, -halfSize}, Vector3{along, 0, halfSize},
                                  Vector3{-halfSize, 0, along}, Vector3{halfSize, 0, along}}) {
            makeSolidShape("Post", fence->transform(),
                           {PrimitiveType::Cylinder, at + Vector3{0, 0.6f, 0}, {0.4f, 0.6f, 0.4f}, {}, Post});
        }
    }
    // Boards between the posts, so that a body thrown at the edge comes to rest against them
    // instead of sliding off the floor.
    const float across = 2.0f * halfSize + BoardThickness;
    // Half the height lifts the boards to stand on the floor. They are centred on its edge line,
    // and their length includes one thickness, 26 + 0.3 for a half size of 13, so that they fill
    // the corners where they meet.
    const float middle = BoardHeight / 2.0f;
    for (float side : {-1.0f, 1.0f}) {
        makeSolidShape("Boards", fence->transform(),
                       {PrimitiveType::Cube,
                        {0, middle, side * halfSize},
                        {across, BoardHeight, BoardThickness},
                        {},
                        Boards});
        makeSolidShape("Boards", fence->transform(),
                       {PrimitiveType::Cube,
                        {side * halfSize, middle, 0},
                        {BoardThickness, BoardHeight, across},
                        {},
                        Boards});
    }
    GameObject* sun = GameObject::create("Directional Light");
    sun->transform()->setRotation(Quaternion::euler(55, -35, 0));
    sun->addComponent<engine::Light>();
}

GameObject* buildMainCamera(Vector3 at, Vector3 lookAt) {
    GameObject* rig = GameObject::create("Main Camera");
    rig->setTag("MainCamera");
    rig->transform()->setPosition(at);
    // Comes after the position, since the direction to the target depends on where the camera
    // stands.
    rig->transform()->lookAt(lookAt);
    rig->addComponent<engine::Camera>()->setFieldOfView(60.0f);
    return rig;
}

engine::Transform* buildMark(const char* name, Vector3 at, Vector3 lookAt) {
    GameObject* mark = GameObject::create(name);
    mark->transform()->setPosition(at);
    mark->transform()->lookAt(lookAt);
    return mark->transform();
}

} // namespace scenes::strike
