#include "scenes/SceneList.h"

#include "assets/SoundClips.h"
#include "engine/scene/SceneCatalog.h"
#include "scenes/camera/CameraDemoScene.h"
#include "scenes/demo/DemoScene.h"
#include "scenes/effects/EffectResources.h"
#include "scenes/tactics/fighters/FighterTemplates.h"
#include "scenes/tactics/levels/LevelScenes.h"
#include "scenes/tactics/presentation/Presentation.h"

namespace scenes {

std::string_view firstScene() { return "Loading"; }

void addScenes(engine::SceneCatalog& catalog) {
    catalog.add("Loading", tactics::buildLoadingScene);
    catalog.add("Level_1", tactics::buildLevel1Scene);
    catalog.add("Level_2", tactics::buildLevel2Scene);
    catalog.add("Launcher", tactics::buildLauncherScene);
    catalog.add("CameraDemo", buildCameraDemoScene);
    catalog.add("Demo", buildDemoScene);
}

void addResources(engine::ResourceStore& resources) {
    assets::addSoundClips(resources);
    addDemoResources(resources);
    addEffectResources(resources);
    tactics::addFighterResources(resources);
    addTacticsCutScenes(resources);
}

} // namespace scenes
