/*
 * Runs one level headless in a runtime built from the run's seed, stepping it frame by frame with
 * an AutoPlayer in it until that player has finished a level or the game time runs out.
 */
#include "scenes/tactics/demo/LevelRun.h"

#include "core/LevelCtrl.h"
#include "engine/Runtime.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneCatalog.h"
#include "engine/scene/SceneSystem.h"
#include "scenes/SceneList.h"

namespace scenes {

AutoPlayer::LevelResult playLevelRun(const LevelRun& run) {
    engine::RuntimeOptions options;
    options.seed = run.seed;
    engine::Runtime runtime(std::move(options));
    engine::Log::setEnabled(false);
    addScenes(runtime.catalog());
    addResources(runtime.resources());
    LevelCtrl* levels = LevelCtrl::Instance();
    levels->curLevel = run.level;
    levels->setLevelConf(run.level);
    runtime.scenes().load(LevelCtrl::sceneNameOf(run.level));
    engine::GameObject* object = engine::GameObject::create("AutoPlayer");
    // The player must outlive the loaded scene, since its list of finished levels is read after
    // the loop.
    engine::dontDestroyOnLoad(object);
    auto* player = object->addComponent<AutoPlayer>();
    // With the defaults, 1200 seconds at 0.05 a frame, this gives up after about 24000 steps.
    for (double played = 0.0; played < run.gameSecondsLimit && player->finished.empty();
         played += run.frameSeconds) {
        runtime.step(run.frameSeconds);
    }
    if (!player->finished.empty()) {
        return player->finished.front();
    }
    std::vector<AutoPlayer::LevelResult> results = player->results();
    if (results.empty()) {
        AutoPlayer::LevelResult unfinished;
        unfinished.level = run.level;
        return unfinished;
    }
    return results.back();
}

} // namespace scenes
