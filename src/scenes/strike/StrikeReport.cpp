/*
 * Composes the closing line of a run from the state of the live scene at the moment it is asked.
 * summary() puts the frame count, play time and scene name in front, then fights() adds the
 * auto-player's tally and standing() the state of the current fight. Parts whose source object is
 * absent are left out or fall back to a default.
 */
#include "scenes/strike/StrikeReport.h"

#include "core/GameData.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneSystem.h"
#include "engine/time/Clock.h"
#include "scenes/strike/StrikeAutoPlayer.h"
#include "strike/Kelvane4/GameCtrl.h"
#include "strike/Kelvane4/GameoverUICtrl.h"
#include "strike/Kelvane4/RecordCtrl.h"

namespace scenes::strike {
namespace {

// Empty when no auto-player exists. The closing "; " belongs to this part, so no stray separator
// is left then.
std::string fights() {
    engine::GameObject* object = engine::GameObject::find("StrikeAutoPlayer");
    auto* player = object ? object->getComponent<StrikeAutoPlayer>() : nullptr;
    if (!player) {
        return "";
    }
    return std::to_string(player->victories + player->defeats) + " fight(s) played: " +
           std::to_string(player->victories) + " won, " + std::to_string(player->defeats) + " lost, " +
           std::to_string(player->strikes) + " tap strike(s); ";
}

std::string standing() {
    const Kelvane4::GameoverUICtrl* screen = Kelvane4::GameoverUICtrl::instance.get();
    const Kelvane4::GameCtrl* game = Kelvane4::GameCtrl::Instance.get();
    const bool replaying = Kelvane4::RecordCtrl::instance && Kelvane4::RecordCtrl::instance->recording;
    // The first match wins: a result on screen outranks a replay, and "fighting" is what remains
    // when neither applies.
    const std::string now = screen && screen->gameoverRes == gameOverResult::win    ? "on the win screen"
                            : screen && screen->gameoverRes == gameOverResult::lose ? "on the lose screen"
                            : replaying                                             ? "watching the replay"
                                                                                    : "fighting";
    const std::string enemies = game ? ", " + std::to_string(game->curEnemys.size()) + " of " +
                                           std::to_string(game->enemys.size()) + " enemies standing"
                                     : "";
    return "now " + now + enemies + ", " + std::to_string(GameData::Instance()->GetCoin()) + " coins";
}

} // namespace

std::string StrikeReport::summary(std::int64_t frames) const {
    // The cast drops the fraction: 12.9 seconds reads as 12.
    return "brawl strike: " + std::to_string(frames) + " frames (" + std::to_string(static_cast<int>(engine::Time::time())) +
           " s of play) in " + engine::SceneManager::getActiveScene().name() + ", " + fights() + standing();
}

} // namespace scenes::strike
