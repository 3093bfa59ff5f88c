/*
 * Colours the HUD's level pips once, at start, from LevelCtrl's current level.
 */
#include "scenes/tactics/presentation/LevelProgress.h"

#include "core/LevelCtrl.h"
#include "engine/ui/Image.h"

namespace scenes {

void LevelProgress::start() {
    // Levels count from 1: level 5 lights five pips, level 6 only the first.
    const int reached = (LevelCtrl::Instance()->curLevel - 1) % LevelsPerStage + 1;
    for (std::size_t i = 0; i < pips.size(); ++i) {
        if (pips[i]) {
            pips[i]->setColor(static_cast<int>(i) < reached ? lit : unlit);
        }
    }
}

} // namespace scenes
