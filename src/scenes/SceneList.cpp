#include "scenes/SceneList.h"

#include "engine/scene/SceneCatalog.h"
#include "scenes/demo/DemoScene.h"

namespace scenes {

std::string_view firstScene() { return "Demo"; }

void addScenes(engine::SceneCatalog& catalog) { catalog.add("Demo", buildDemoScene); }

void addResources(engine::ResourceStore& resources) { addDemoResources(resources); }

} // namespace scenes
