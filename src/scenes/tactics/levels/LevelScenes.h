#pragma once

// The tactics game's own scenes: "Loading", the launcher and the two board scenes.
namespace scenes::tactics {

void buildLoadingScene();
void buildLauncherScene();

} // namespace scenes::tactics
