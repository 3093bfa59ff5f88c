/*
 * Floats the aiming arrow over the current target, sweeps it and hands its final angle to the
 * striker. The position goes to arrowRoot and the sweep to arrowDir, so update can follow the
 * target while the routine turns the arrow. StartArrowAnim and StopArrowAnim bracket a sweep
 * through arrowRotate, which also tells the tap strike whether there is an arrow to stop. The
 * sweep limits are the striker's, while the speed and direction are kept here.
 */
#include "strike/Kelvane4/GameUICtrl.h"

#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/scene/Collaborators.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"
#include "strike/Kelvane4/GameCtrl.h"

namespace Kelvane4 {

void GameUICtrl::awake() {
    instance = this;
}

// The strike HUD shows no level number, mission text or turn owner.
void GameUICtrl::start() {
    engine::requireCollaborators(*this, {{"arrowRoot", arrowRoot},
                                         {"arrowDir", arrowDir},
                                         {"goldIcon", goldIcon},
                                         {"recordUI", recordUI}});
    showCoins();
}

void GameUICtrl::update() {
    GameCtrl* game = GameCtrl::Instance.get();
    // With no current target the arrow stays where it was last placed.
    if (game && game->curTargetEnemy) {
        placeArrowOver(*game->curTargetEnemy);
    }
}

void GameUICtrl::placeArrowOver(const Player& fighter) {
    if (engine::Camera* camera = engine::Camera::main()) {
        const engine::Vector3 over = fighter.transform()->position() + engine::Vector3::up() * 2.0f;
        const engine::Vector3 screen = camera->worldToScreenPoint(over);
        // The projected point's z is dropped, so the arrow stays in the plane z = 0 however far
        // away the fighter is.
        arrowRoot->transform()->setPosition({screen.x, screen.y, 0.0f});
    }
}

void GameUICtrl::showArrow() {
    arrowRoot->setActive(true);
}

void GameUICtrl::hideArrow() {
    arrowRoot->setActive(false);
}

void GameUICtrl::StartArrowAnim(Player* targetPlayer) {
    // A second start during a sweep would throw the arrow back to its first angle.
    if (arrowRotate) {
        return;
    }
    if (targetPlayer) {
        placeArrowOver(*targetPlayer);
    }
    showArrow();
    const float minAngle = static_cast<float>(GameCtrl::Instance->mPlayer->minAngle);
    // Starting on the lower limit matters: sweepStep finds the arrow at an end and sets dir to
    // right. From a middle angle with dir still none, it would not move.
    arrowDir->transform()->setLocalRotation(engine::Quaternion::euler(0.0f, 180.0f, minAngle));
    // Set before the routine starts, since the loop tests it on its first pass.
    arrowRotate = true;
    stopRoutine(arrowRoutine_);
    arrowRoutine_ = startRoutine(arrowRotateAnim());
    // Directly: the HUD arrow slows the fight even during the replay.
    engine::Time::setTimeScale(0.05f);
}

float GameUICtrl::arrowRoll() const {
    return angleConvert(arrowDir->transform()->localEulerAngles().z);
}

// One step a rendered frame, between the striker's sweep limits.
engine::Routine GameUICtrl::arrowRotateAnim() {
    while (arrowRotate) {
        const Player& striker = *GameCtrl::Instance->mPlayer;
        const float turn = sweepStep(arrowRoll(), striker.minAngle, striker.maxAngle, rotateSpeed, dir);
        arrowDir->transform()->rotate(engine::Vector3::forward(), turn, engine::Space::Self);
        co_await engine::nextFrame();
    }
}

// Stopped with the update, the striker turns by the arrow's angle.
void GameUICtrl::StopArrowAnim(bool isUpdateRotate) {
    arrowRotate = false;
    stopRoutine(arrowRoutine_);
    if (isUpdateRotate) {
        engine::Transform& striker = *GameCtrl::Instance->mPlayer->transform();
        // The arrow's roll about z becomes a turn about the world's y axis: a striker heading 90
        // with the arrow at -20 ends at 70. The arrow keeps its roll until the next
        // StartArrowAnim.
        striker.setEulerAngles(striker.eulerAngles() + engine::Vector3{0.0f, arrowRoll(), 0.0f});
    }
    engine::Time::setTimeScale(0.5f);
}

void GameUICtrl::showRecordUI() {
    recordUI->setActive(true);
    goldIcon->setActive(false);
}

void GameUICtrl::hideRecordUI() {
    recordUI->setActive(false);
    goldIcon->setActive(true);
}

} // namespace Kelvane4
