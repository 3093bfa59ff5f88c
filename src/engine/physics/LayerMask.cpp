#include "engine/physics/LayerMask.h"

#include <array>

namespace engine {
namespace {

// The project's layer table, by index. 0 to 5 are the engine's built-in layers; 8 and up are the
// games' own. An empty name is an unused layer.
constexpr std::array<std::string_view, LayerMask::LayerCount> LayerNames{
    "Default",        // 0
    "TransparentFX",  // 1
    "Ignore Raycast", // 2: left out of casts unless a mask names it
    "",               // 3
    "Water",          // 4
    "UI",             // 5
    "",               // 6
    "",               // 7
    "Enviroment",     // 8: walls, floor and props that stop a thrown bullet
    "AimPlane",       // 9: the invisible surface the throwing aim ray hits
    "",               // 10
    "",               // 11
    "EnemyRagdoll",   // 12: the body parts of a throwing-prototype target
};

} // namespace

int LayerMask::nameToLayer(std::string_view name) {
    if (name.empty()) {
        return -1;
    }
    for (int layer = 0; layer < LayerCount; ++layer) {
        if (LayerNames[static_cast<std::size_t>(layer)] == name) {
            return layer;
        }
    }
    return -1;
}

std::string LayerMask::layerToName(int layer) {
    if (layer < 0 || layer >= LayerCount) {
        return "";
    }
    return std::string(LayerNames[static_cast<std::size_t>(layer)]);
}

int LayerMask::getMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (std::string_view name : names) {
        mask |= maskOf(nameToLayer(name));
    }
    return mask;
}

} // namespace engine
