/*
 * Drives the replay as a loop of timed routines. Play resets the scene and starts attack1, which
 * strikes the enemy at index, advances index and starts nextAction1, which calls attack1 again
 * after its wait. The loop ends when replayed finds index at the end of enemyList. attack and
 * nextAction form a second loop of the same shape with a shorter wait. index only grows here, so
 * one instance runs through the list once.
 */
#include "strike/Kelvane4/RecordCtrl.h"

#include "engine/scene/Collaborators.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"
#include "engine/tween/Tween.h"
#include "strike/Kelvane4/CameraCtrl.h"
#include "strike/Kelvane4/GameCtrl.h"
#include "strike/Kelvane4/GameUICtrl.h"
#include "strike/Kelvane4/GameoverUICtrl.h"
#include "strike/Kelvane4/Player.h"

#include <algorithm>

namespace Kelvane4 {

void RecordCtrl::awake() {
    instance = this;
}

void RecordCtrl::start() {
    engine::requireCollaborators(*this, {{"initCamera", initCamera}});
}

void RecordCtrl::addEnemy(Player* player) {
    // Compared by pointer, so a fighter targeted repeatedly keeps its first place; that order is
    // the order of the replay.
    const bool listed = std::any_of(enemyList.begin(), enemyList.end(),
                                    [&](const engine::Ref<Player>& enemy) { return enemy.get() == player; });
    if (!listed) {
        enemyList.emplace_back(player);
    }
}

void RecordCtrl::Play(float delayTime) {
    startRoutine(delayPlay(delayTime));
}

engine::Routine RecordCtrl::delayPlay(float delayTime) {
    co_await engine::wait(delayTime);
    Play();
}

// Enemies that were never chosen as targets stay as they are; the banner stays until the scene
// is loaded again.
void RecordCtrl::Play() {
    if (!isOpen) {
        return;
    }
    recording = true;
    CameraCtrl::instance->setCameraTran(initCamera->position(), initCamera->rotation());
    // The poses must be back before replayAttacks, because attack1 aims and measures distance from
    // where the fighters stand.
    GameCtrl::Instance->mPlayer->recordInitState();
    for (const engine::Ref<Player>& enemy : enemyList) {
        if (enemy) {
            enemy->recordInitState();
        }
    }
    GameUICtrl::instance->hideArrow();
    GameUICtrl::instance->showRecordUI();
    replayAttacks();
}

void RecordCtrl::replayAttacks() {
    attack1();
}

// Past the end of the list the win screen follows.
bool RecordCtrl::replayed() {
    // An empty list counts as finished at once, so the win screen comes without a blow.
    if (index < static_cast<int>(enemyList.size())) {
        return false;
    }
    GameoverUICtrl::instance->show(true, 0.5f);
    return true;
}

void RecordCtrl::slowTheLastBlow() {
    // Relies on being called before index advances: with three enemies it fires at index 2, since
    // 2 + 1 == 3.
    if (index + 1 == static_cast<int>(enemyList.size())) {
        startRoutine(timeScale());
    }
}

void RecordCtrl::attack1() {
    if (replayed()) {
        return;
    }
    Player& striker = *GameCtrl::Instance->mPlayer;
    // An enemy that no longer exists is skipped, but its turn still takes up an index and the
    // wait.
    if (Player* target = enemyList[static_cast<std::size_t>(index)].get()) {
        striker.transform()->lookAt(target->transform()->position());
        striker.playerAction(target, striker.transform()->forward());
    }
    slowTheLastBlow();
    ++index;
    startRoutine(nextAction1(1.0f));
}

void RecordCtrl::attack() {
    if (replayed()) {
        return;
    }
    Player& striker = *GameCtrl::Instance->mPlayer;
    if (Player* target = enemyList[static_cast<std::size_t>(index)].get()) {
        const engine::Vector3 at = target->transform()->position();
        striker.transform()->lookAt(at);
        striker.Anim("dashAndFrontKick", target, at);
        engine::tween::move(*striker.transform(), striker.pointShortOf(*target), 0.2f);
    }
    slowTheLastBlow();
    startRoutine(nextAction(0.5f));
    ++index;
}

engine::Routine RecordCtrl::nextAction1(float time) {
    co_await engine::wait(time);
    attack1();
}

engine::Routine RecordCtrl::nextAction(float time) {
    co_await engine::wait(time);
    attack();
}

// Set directly: the speed rule would hold the replay at normal speed.
engine::Routine RecordCtrl::timeScale() {
    co_await engine::wait(0.35f);
    engine::Time::setTimeScale(0.05f);
    // The wait runs on scaled time, so 0.2 at scale 0.05 spans about 4 real seconds while that
    // scale holds.
    co_await engine::wait(0.2f);
    engine::Time::setTimeScale(0.5f);
}

} // namespace Kelvane4
