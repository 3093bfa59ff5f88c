#pragma once

namespace engine {
class ResourceStore;
}

// The tactics game's own scenes: "Loading", the launcher and the two board scenes.
namespace scenes::tactics {

// The level-configuration asset "GameData": one record per level scene, its level number and,
// as its user text, the scene's name.
void addLevelConfig(engine::ResourceStore& resources);

void buildLoadingScene();
void buildLauncherScene();
// "Level_1" (odd levels, 4 x 4) and "Level_2" (even levels, 6 x 6), laid out from the level the
// level service prepared; opened directly, they prepare level 1 or 2 themselves.
void buildLevel1Scene();
void buildLevel2Scene();

} // namespace scenes::tactics
