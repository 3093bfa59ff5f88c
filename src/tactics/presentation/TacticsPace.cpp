/*
 * Each update copies the player's preferences into the engine clock and the cut-scene queue, so a
 * changed setting takes effect within the level.
 */
#include "tactics/presentation/TacticsPace.h"

#include "core/Preferences.h"
#include "engine/time/Clock.h"
#include "tactics/presentation/TimeLineCtrl.h"

void TacticsPace::update() {
    // The setting is a percentage: 150 becomes a speed of 1.5.
    engine::Time::setGameSpeed(static_cast<float>(Preferences::gameSpeed()) / 100.0f);
    TimeLineCtrl* clips = TimeLineCtrl::instance.get();
    if (clips) {
        clips->openHitLine = !Preferences::skipCloseUps();
    }
    if (skipHint) {
        const bool slow = clips && clips->playingSlowMotion();
        // The object is touched only when its state has to flip.
        if (skipHint->activeSelf() != slow) {
            skipHint->setActive(slow);
        }
    }
}

void TacticsPace::onDestroy() {
    engine::Time::setGameSpeed(1.0f);
}
