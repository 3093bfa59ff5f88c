/*
 * Turns the level's three keys into snapshot, playback and debug-view commands, and reports each
 * through the log and the on-screen note. The keys form one else-if chain, so a frame handles at
 * most one, with L before P before D.
 */
#include "scenes/throw/ThrowKeys.h"

#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/render/Debug.h"
#include "engine/ui/Text.h"
#include "prototypes/throw/PlaybackManager.h"
#include "prototypes/throw/TrajectoryControl.h"

namespace scenes::throwing {

using ThrowBullet::PlayBack::PlaybackManager;

void ThrowKeys::awake() { engine::Debug::setLinesShown(false); }

void ThrowKeys::update() {
    if (engine::Input::getKeyDown(engine::KeyCode::L)) {
        PlaybackManager::Instance()->LogState();
        say("Snapshot of " + std::to_string(PlaybackManager::Instance()->states.size()) + " characters taken");
    } else if (engine::Input::getKeyDown(engine::KeyCode::P)) {
        PlaybackManager::Instance()->PlayBack();
        say("Snapshot played back");
    } else if (engine::Input::getKeyDown(engine::KeyCode::D)) {
        engine::Debug::setLinesShown(!engine::Debug::linesShown());
        say(engine::Debug::linesShown() ? "Development view on" : "Development view off");
    }
    // Runs after the keys, so switching the view on draws the path in the same frame.
    if (engine::Debug::linesShown() && trajectory) {
        trajectory->DrawCircle();
    }
}

void ThrowKeys::say(const std::string& text) {
    engine::Log::debug("throw: " + text);
    // The note is optional; the log gets the text either way.
    if (note) {
        note->setText(text);
    }
}

} // namespace scenes::throwing
