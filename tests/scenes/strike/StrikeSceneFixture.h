#pragma once

#include "engine/audio/ClipFolder.h"
#include "engine/audio/ToneSynthesis.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputScriptPlayer.h"
#include "engine/platform/DataDirectoryFixture.h"
#include "engine/scene/SceneCatalog.h"
#include "engine/scene/SceneSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "scenes/SceneList.h"
#include "strike/Kelvane4/GameCtrl.h"
#include "strike/Kelvane4/GameoverUICtrl.h"
#include "strike/Kelvane4/RecordCtrl.h"

#include <cmath>
#include <string>
#include <variant>

namespace testing_support {

// A strike scene opened directly, as the launcher opens it, on a data directory of its own that
// outlives a restart of the application.
class StrikeSceneFixture : public DataDirectoryFixture {
protected:
    static constexpr double FrameStep = 1.0 / 60.0;

    StrikeSceneFixture() { addContent(); }

    // Opens the scene and plays `script` (timed input, seconds from now) into it.
    void open(const std::string& scene, const std::string& script = "") {
        runtime().scenes().load(scene);
        if (!script.empty()) {
            auto parsed = engine::parseInputScript(script);
            ASSERT_TRUE(std::holds_alternative<engine::InputScript>(parsed))
                << std::get<engine::InputScriptError>(parsed).describe();
            engine::startInputScript(runtime(), std::get<engine::InputScript>(std::move(parsed)));
        }
    }
    void relaunch() {
        restart();
        addContent();
    }

    // Steps real seconds of frames.
    void playFor(double seconds) {
        for (int frame = 0; frame < static_cast<int>(std::ceil(seconds / FrameStep)); ++frame) {
            runtime().step(FrameStep);
        }
    }
    // Steps frames until the result screen shows, at most `seconds` of them; the result shown.
    gameOverResult playToTheResult(double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds / FrameStep) && !resultShown(); ++frame) {
            runtime().step(FrameStep);
        }
        return resultShown() ? result().gameoverRes : gameOverResult::none;
    }

    static Kelvane4::GameCtrl& game() { return *Kelvane4::GameCtrl::Instance; }
    static Kelvane4::GameoverUICtrl& result() { return *Kelvane4::GameoverUICtrl::instance; }
    static bool replaying() { return Kelvane4::RecordCtrl::instance && Kelvane4::RecordCtrl::instance->recording; }
    static bool resultShown() {
        return Kelvane4::GameoverUICtrl::instance && result().gameoverRes != gameOverResult::none &&
               result().cg->alpha() >= 1.0f;
    }

private:
    void addContent() {
        scenes::addScenes(runtime().catalog());
        scenes::addResources(runtime().resources());
        engine::addClipToFolder(runtime().resources(), "AudioCilp", engine::synthesizeTone("hit", {.seconds = 0.1f}));
    }
};

} // namespace testing_support
