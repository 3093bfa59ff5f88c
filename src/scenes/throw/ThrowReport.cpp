/*
 * Joins the run's length, the auto player's tally and the level's present state into a single
 * line, reading them from the live scene when asked.
 */
#include "scenes/throw/ThrowReport.h"

#include "engine/time/Clock.h"
#include "prototypes/throw/GameProcessControl.h"
#include "prototypes/throw/ThrowBullet_UIControl.h"
#include "scenes/throw/LevelLookup.h"
#include "scenes/throw/ThrowAutoPlayer.h"

namespace scenes::throwing {
namespace {

// Without an auto player this part is empty and the summary goes straight on to the standing.
// Otherwise it ends in "; " to join the two.
std::string rounds() {
    auto* player = componentOf<ThrowAutoPlayer>("ThrowAutoPlayer");
    if (!player) {
        return "";
    }
    return std::to_string(player->victories + player->failures) + " round(s) played: " +
           std::to_string(player->victories) + " won, " + std::to_string(player->failures) + " lost, " +
           std::to_string(player->throws) + " throws; ";
}

std::string standing() {
    ThrowBullet_UIControl* ui = levelHud();
    // Victory is tested first, so it is the one named if both screens are shown. A missing HUD
    // counts as playing.
    std::string screen = !ui                    ? "playing"
                         : shown(ui->vectoryUI) ? "on the victory screen"
                         : shown(ui->failedUI)  ? "on the failure screen"
                                                : "playing";
    GameProcessControl* level = GameProcessControl::Instance();
    return "now " + screen + ", " + std::to_string(standingTargets().size()) + " of " + std::to_string(level->enemies.size()) +
           " targets standing, " + std::to_string(level->BulletLeft) + " throw(s) left";
}

} // namespace

std::string ThrowReport::summary(std::int64_t frames) const {
    // The cast drops the fraction: 12.9 s is reported as 12.
    return "brawl throw: " + std::to_string(frames) + " frames (" + std::to_string(static_cast<int>(engine::Time::time())) +
           " s of play), " + rounds() + standing();
}

} // namespace scenes::throwing
