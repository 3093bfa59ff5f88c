/*
 * Runs the fight from its opening to its result. The start checks the parts, slows the game, sends
 * the striker off and then listens for input, through virtual steps that the variants replace.
 * Targets are chosen from curEnemys, which shrinks as enemies are removed; emptying it leads to
 * the replay or the win screen. The replay's recording flag changes two rules: the time scale is
 * held at normal, and removals no longer count towards the win.
 */
#include "strike/Kelvane4/GameCtrl.h"

#include "engine/input/Gestures.h"
#include "engine/input/Input.h"
#include "engine/input/VirtualJoystick.h"
#include "engine/platform/Log.h"
#include "engine/scene/Collaborators.h"
#include "engine/scene/SceneSystem.h"
#include "engine/time/Clock.h"
#include "strike/Kelvane4/CameraCtrl.h"
#include "strike/Kelvane4/GameUICtrl.h"
#include "strike/Kelvane4/GameoverUICtrl.h"
#include "strike/Kelvane4/Player.h"
#include "strike/Kelvane4/RecordCtrl.h"
#include "strike/Kelvane4/publicFun.h"

#include <algorithm>
#include <cassert>

namespace Kelvane4 {

void GameCtrl::awake() {
    Instance = this;
}

// The striker and at least one enemy (the start turns the striker towards the nearest) are
// needed, and so are the scene's other controllers, which every rule of the fight reaches.
void GameCtrl::start() {
    engine::requireCollaborators(*this, {{"mPlayer", mPlayer},
                                         {"curEnemys (at least one enemy)",
                                          curEnemys.empty() ? engine::Ref<Player>() : curEnemys.front()},
                                         {"RecordCtrl", RecordCtrl::instance},
                                         {"CameraCtrl", CameraCtrl::instance},
                                         {"GameUICtrl", GameUICtrl::instance},
                                         {"GameoverUICtrl", GameoverUICtrl::instance}});
    requireVariantParts();
    // The fight opens at half speed, so a second of scaled time lasts two real seconds.
    setTimeScale(0.5f);
    // This copy keeps the full line-up, since removeEnemy() erases from curEnemys only.
    enemys = curEnemys;
    if (mPlayer) {
        startFight();
    }
    // Input comes last, so no touch handler runs before the striker has been set up.
    subscribeInput();
}

void GameCtrl::requireVariantParts() {
    engine::requireCollaborators(*this, {{"joystick", joystick}});
}

void GameCtrl::startFight() {
    mPlayer->hideArrow();
    GameUICtrl::instance->hideArrow();
    curTargetEnemy = getTargetEnemy();
    if (curTargetEnemy) {
        mPlayer->transform()->lookAt(curTargetEnemy->transform()->position());
    }
    mPlayer->StartRun();
    mPlayer->StartSearchTarget();
}

void GameCtrl::onDestroy() {
    unsubscribeInput();
}

void GameCtrl::update() {
    if (engine::Input::getKeyDown(engine::KeyCode::Q)) {
        GameUICtrl::instance->StartArrowAnim(nullptr);
    }
    if (engine::Input::getKeyDown(engine::KeyCode::S)) {
        publicFun::Instance()->shakeCamera();
    }
    if (engine::Input::getKeyDown(engine::KeyCode::Space)) {
        // Space calls the tap handler directly with an empty gesture, so it does not depend on
        // which gestures a variant subscribes to.
        touchStart(engine::Gesture{});
    }
    if (engine::Input::getKeyDown(engine::KeyCode::KeypadEnter)) {
        engine::SceneManager::loadSceneAsync(engine::SceneManager::getActiveScene().name());
    }
}

void GameCtrl::setTimeScale(float scaler) {
    // Asking for 0.5 while the replay is recording sets 1.0. Without a replay controller the value
    // asked for is used as it is.
    engine::Time::setTimeScale(RecordCtrl::instance && RecordCtrl::instance->recording ? 1.0f : scaler);
}

// More than a getter: it replaces curTargetEnemy and, with the UI arrow, also tells the replay
// about the choice, so an extra call adds an extra entry. With the striker's own arrow that entry
// comes from arrowAimEnemy() instead.
Player* GameCtrl::getTargetEnemy() {
    curTargetEnemy = mPlayer ? nearestTo(curEnemys, mPlayer->transform()->position()) : nullptr;
    if (curTargetEnemy && arrowType == ArrowType::UI) {
        RecordCtrl::instance->addEnemy(curTargetEnemy);
    }
    return curTargetEnemy;
}

bool GameCtrl::insideCone(const Player& enemy, engine::Vector3 arrowDir) const {
    const engine::Vector3 towards = enemy.transform()->position() - mPlayer->transform()->position();
    // The offset is measured to either side of the arrow and the edge counts as inside: an offset
    // of 30 accepts enemies across 60 degrees.
    return engine::Vector3::angle(towards, arrowDir) <= static_cast<float>(mPlayer->attackAngleOffset);
}

Player* GameCtrl::nearestInCone(engine::Vector3 arrowDir) const {
    // Filtering keeps the order of curEnemys, so enemies at equal distance are still decided by
    // scene order.
    std::vector<engine::Ref<Player>> inside;
    for (const engine::Ref<Player>& enemy : curEnemys) {
        if (enemy && insideCone(*enemy, arrowDir)) {
            inside.push_back(enemy);
        }
    }
    return nearestTo(inside, mPlayer->transform()->position());
}

Player* GameCtrl::arrowAimEnemy(engine::Vector3 arrowDir) {
    // Any standing enemy in the cone can be aimed at, and curTargetEnemy is left as it was. Null
    // means the cone is empty, and then nothing is recorded.
    Player* aimed = nearestInCone(arrowDir);
    if (aimed && arrowType == ArrowType::Player) {
        RecordCtrl::instance->addEnemy(aimed);
    }
    return aimed;
}

// Tests only the target already chosen and never picks another: a nearer enemy inside the cone is
// ignored, and null means that the target is absent or outside it.
Player* GameCtrl::arrowAimEnemy1(engine::Vector3 arrowDir) {
    Player* target = curTargetEnemy.get();
    return target && insideCone(*target, arrowDir) ? target : nullptr;
}

bool GameCtrl::strikerBusy() const {
    return mPlayer->curPlayerState == PlayerState::Attack;
}

void GameCtrl::enemyAction(Player* enemy) {
    if (curEnemys.empty() || !mPlayer) {
        return;
    }
    // Null stands for the nearest enemy. An enemy passed in is used as given, without looking it
    // up in curEnemys.
    if (!enemy) {
        enemy = nearestTo(curEnemys, mPlayer->transform()->position());
    }
    if (enemy) {
        enemy->Anim("throwingKnife", mPlayer, mPlayer->transform()->position());
    }
}

// A removal during the replay, or of a fighter already removed, only lets the fighter die again:
// the fight is won once.
void GameCtrl::removeEnemy(Player* player, float diedAnimTime, float destroyTime) {
    assert(player && "removeEnemy is told which fighter goes");
    RecordCtrl& replay = *RecordCtrl::instance;
    if (!replay.recording) {
        auto found = std::find_if(curEnemys.begin(), curEnemys.end(),
                                  [&](const engine::Ref<Player>& enemy) { return enemy.get() == player; });
        // The win is tested only after an actual erase, so removing the same fighter twice cannot
        // announce it again. The erase also comes before the death, which takes the fighter out of
        // later target choices.
        if (found != curEnemys.end()) {
            curEnemys.erase(found);
            if (curEnemys.empty()) {
                engine::Log::debug("你赢了");
                if (replay.isOpen) {
                    // The death delay pushes both endings back: with 0.2 s, the base delays give a
                    // replay after 1.2 s or a win screen after 0.7 s.
                    replay.Play(replayDelay(diedAnimTime));
                } else {
                    GameoverUICtrl::instance->show(true, winScreenDelay(diedAnimTime));
                }
            }
        }
    }
    player->died(diedAnimTime, destroyTime);
}

float GameCtrl::replayDelay(float diedAnimTime) const {
    return diedAnimTime + 1.0f;
}

float GameCtrl::winScreenDelay(float diedAnimTime) const {
    return diedAnimTime + 0.5f;
}

// No replay follows a loss, and the enemies left standing are not stopped.
void GameCtrl::removeUser(float diedAnimTime, float destroyTime) {
    mPlayer->died(diedAnimTime, destroyTime);
    engine::Log::debug("你输了");
    // The loss screen waits a fixed second, whatever the striker's death delay is.
    GameoverUICtrl::instance->show(false, 1.0f);
}

} // namespace Kelvane4
