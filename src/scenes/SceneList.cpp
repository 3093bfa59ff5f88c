#include "scenes/SceneList.h"

#include "assets/SoundClips.h"
#include "core/GameData.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneCatalog.h"
#include "engine/time/Clock.h"
#include "scenes/tactics/demo/AutoPlayer.h"
#include "scenes/camera/CameraDemoScene.h"
#include "scenes/demo/DemoScene.h"
#include "scenes/effects/EffectResources.h"
#include "scenes/strike/StrikeScenes.h"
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
    catalog.add("Game2", strike::buildGame2Scene);
    catalog.add("Game3", strike::buildGame3Scene);
    catalog.add("Game4", strike::buildGame4Scene);
    catalog.add("CameraDemo", buildCameraDemoScene);
    catalog.add("Demo", buildDemoScene);
}

void addResources(engine::ResourceStore& resources) {
    assets::addSoundClips(resources);
    addDemoResources(resources);
    addEffectResources(resources);
    tactics::addFighterResources(resources);
    addTacticsCutScenes(resources);
    strike::addStrikeResources(resources);
}

void startAutoPlayer() {
    engine::GameObject* player = engine::GameObject::create("AutoPlayer");
    engine::dontDestroyOnLoad(player);
    player->addComponent<AutoPlayer>();
}

std::string demoSummary(std::int64_t frames) {
    engine::GameObject* object = engine::GameObject::find("AutoPlayer");
    int finished = object && object->getComponent<AutoPlayer>() ? object->getComponent<AutoPlayer>()->levelsPlayed : 0;
    GameData* data = GameData::Instance();
    return "brawl demo: " + std::to_string(frames) + " frames (" + std::to_string(static_cast<int>(engine::Time::time())) +
           " s of play), " + std::to_string(finished) + " level(s) finished, now on level " +
           std::to_string(data->GetSceneLevel()) + " with " + std::to_string(data->GetCoin()) + " coins";
}

} // namespace scenes
