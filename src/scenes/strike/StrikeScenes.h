#pragma once

#include <string_view>

namespace engine {
class ResourceStore;
}

// The strike game's scenes, one per variant: "Game2" holds Kelvane2 (run at the enemy, tap when
// the arrow over it points at it), "Game3" Kelvane3 (stand, tap when your own arrow points at an
// enemy) and "Game4" Kelvane4 (run and steer, kick whoever you run into).
namespace scenes::strike {

void buildGame2Scene();
void buildGame3Scene();
void buildGame4Scene();

// The cut-scenes the strike scenes name.
void addStrikeResources(engine::ResourceStore& resources);

bool isStrikeScene(std::string_view scene);
// The computer plays the strike scenes from now on, across scene loads.
void startStrikeAutoPlayer();

} // namespace scenes::strike
