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

} // namespace

void buildArena(float halfSize) {
    GameObject* floor = makeGroup("Floor", nullptr);
    // One slab under all the tiles, for the fallen to lie on.
    auto* surface = makeGroup("FloorSurface", floor->transform())->addComponent<engine::BoxCollider>();
    surface->setCenter({0.0f, -0.05f, 0.0f});
    surface->setSize({2.0f * halfSize, 0.1f, 2.0f * halfSize});
    const int tiles = static_cast<int>(std::round(2.0f * halfSize / Tile));
    for (int row = 0; row < tiles; ++row) {
        for (int column = 0; column < tiles; ++column) {
            const Vector3 at{-halfSize + Tile * (static_cast<float>(column) + 0.5f), -0.05f,
                             -halfSize + Tile * (static_cast<float>(row) + 0.5f)};
            makeShape("Tile", floor->transform(),
                      {PrimitiveType::Cube, at, {Tile, 0.1f, Tile}, {}, (row + column) % 2 == 0 ? Dark : Light});
        }
    }
    GameObject* posts = makeGroup("Posts", nullptr);
    for (int i = 0; i < tiles; i += 2) {
        const float along = -halfSize + Tile * (static_cast<float>(i) + 0.5f);
        for (const Vector3& at : {Vector3{along, 0, -halfSize}, Vector3{along, 0, halfSize},
                                  Vector3{-halfSize, 0, along}, Vector3{halfSize, 0, along}}) {
            makeSolidShape("Post", posts->transform(),
                      {PrimitiveType::Cylinder, at + Vector3{0, 0.6f, 0}, {0.4f, 0.6f, 0.4f}, {}, Post});
        }
    }
    GameObject* sun = GameObject::create("Directional Light");
    sun->transform()->setRotation(Quaternion::euler(55, -35, 0));
    sun->addComponent<engine::Light>();
}

GameObject* buildMainCamera(Vector3 at, Vector3 lookAt) {
    GameObject* rig = GameObject::create("Main Camera");
    rig->setTag("MainCamera");
    rig->transform()->setPosition(at);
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
