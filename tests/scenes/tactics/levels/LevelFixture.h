/*
 * Opens a level from the real scenes and resources and runs it forward in time. A test calls
 * openLevel before it uses game, and each further call points game at the controller of the newly
 * loaded scene.
 */
#pragma once

#include "core/LevelCtrl.h"
#include "engine/audio/ClipFolder.h"
#include "engine/audio/ToneSynthesis.h"
#include "engine/scene/SceneCatalog.h"
#include "engine/scene/SceneSystem.h"
#include "scenes/SceneList.h"
#include "support/RuntimeFixture.h"
#include "tactics/board/GameCtrl.h"
#include "tactics/fighters/Player.h"

#include <cmath>

namespace testing_support {

// The real level scene of a prepared level, built as the game builds it.
class LevelFixture : public RuntimeFixture {
protected:
    LevelFixture() {
        scenes::addScenes(runtime().catalog());
        scenes::addResources(runtime().resources());
        for (const char* clip : {"click", "run", "move", "hit", "bump", "timefreeze", "bgm"}) {
            engine::addClipToFolder(runtime().resources(), "AudioCilp", engine::synthesizeTone(clip, {.seconds = 0.1f}));
        }
    }

    void openLevel(int level) {
        // The level and its configuration are set before the scene loads, so they are in place
        // when its objects start.
        LevelCtrl::Instance()->curLevel = level;
        LevelCtrl::Instance()->setLevelConf(level);
        runtime().scenes().load(LevelCtrl::sceneNameOf(level));
        step(); // the controllers' start-up steps
        game = GameCtrl::Instance.get();
    }

    // Rounds up to whole frames. The small subtraction keeps a quotient such as 6.0000000001, from
    // 0.1 s at 1/60 s a frame, from costing a seventh frame.
    void runFor(double seconds) { step(static_cast<int>(std::ceil(seconds / FrameStep - 1e-6))); }

    GameCtrl* game = nullptr;
};

} // namespace testing_support
