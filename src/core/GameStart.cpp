#include "core/GameStart.h"

#include "core/GameData.h"
#include "core/LevelCtrl.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneSystem.h"
#include "engine/ui/Image.h"
#include "telemetry/TolvarDot.h"

namespace {
constexpr const char* LoadingScene = "Loading";
constexpr int ProgressSteps = 100;
} // namespace

void GameStart::Initialize() {
    if (engine::SceneManager::getActiveScene().name() != LoadingScene) {
        engine::SceneManager::loadScene(LoadingScene);
    }
}

void GameStart::start() {
    engine::Log::setEnabled(false);
    if (engine::SceneManager::getActiveScene().name() != LoadingScene) {
        return;
    }
    TolvarDot::report(TolvarDot::mEventEnum::firstEnterGame);
    startRoutine(loadingRoutine());
}

engine::Routine GameStart::loadingRoutine() {
    int level = GameData::Instance()->GetSceneLevel();
    // A damaged or hand-edited save must not leave the game on an empty board.
    if (level < 1) {
        level = 1;
    }
    LevelCtrl* levels = LevelCtrl::Instance();
    levels->curLevel = level;
    levels->setLevelConf(level);
    operation = engine::SceneManager::loadSceneAsync(LevelCtrl::sceneNameOf(level));
    if (!operation) {
        co_return;
    }
    operation->setAllowSceneActivation(false);
    // `operation` keeps the load alive for as long as this routine runs.
    co_await engine::waitUntil([pending = operation.get()] { return pending->isDone(); });
}

void GameStart::update() {
    // The bar fills one hundredth per frame, whatever the real progress of the load.
    if (curProgressValue < ProgressSteps) {
        ++curProgressValue;
    }
    if (progressBar) {
        progressBar->setFillAmount(static_cast<float>(curProgressValue) / ProgressSteps);
    }
    if (curProgressValue >= ProgressSteps && operation) {
        operation->setAllowSceneActivation(true);
    }
}
