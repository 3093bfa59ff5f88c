#include "scenes/SceneList.h"

#include "engine/scene/SceneCatalog.h"
#include "scenes/camera/CameraDemoScene.h"
#include "scenes/demo/DemoScene.h"
#include "scenes/tactics/levels/LevelScenes.h"

namespace scenes {

std::string_view firstScene() { return "Demo"; }

void addScenes(engine::SceneCatalog& catalog) {
    catalog.add("Demo", buildDemoScene);
    catalog.add("Loading", tactics::buildLoadingScene);
    catalog.add("Launcher", tactics::buildLauncherScene);
    catalog.add("CameraDemo", buildCameraDemoScene);
}

void addResources(engine::ResourceStore& resources) { addDemoResources(resources); }

} // namespace scenes
