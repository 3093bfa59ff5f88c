/*
 * Opens the fight with a tweened dash between two marks and chains the arrow to the dash's
 * completion, so the sweep follows the arrival and not a separate timer.
 */
#include "strike/Kelvane3/GameCtrl.h"

#include "engine/scene/Collaborators.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "strike/Kelvane4/GameUICtrl.h"
#include "strike/Kelvane4/Player.h"

namespace Kelvane3 {

void GameCtrl::requireVariantParts() {
    Kelvane2::GameCtrl::requireVariantParts();
    engine::requireCollaborators(*this, {{"playerBirthTran", playerBirthTran}, {"playerMoveToTran", playerMoveToTran}});
}

void GameCtrl::startFight() {
    mPlayer->hideArrow();
    Kelvane4::GameUICtrl::instance->hideArrow();
    engine::Transform& striker = *mPlayer->transform();
    const engine::Vector3 standMark = playerMoveToTran->position();
    // The striker is moved before it is turned, because its facing is worked out from where it
    // stands.
    striker.setPosition(playerBirthTran->position());
    striker.lookAt(standMark);
    mPlayer->animState("dash");
    // The tween can outlast the controller, so the callback tests its reference before using it.
    // The arrow starts 0.45 + 0.3 = 0.75 s after the dash begins.
    engine::Ref<GameCtrl> self = this;
    engine::tween::move(striker, standMark, 0.45f).onComplete([self] {
        if (self) {
            self->startRoutine(self->startArrowAfterDash());
        }
    });
}

engine::Routine GameCtrl::startArrowAfterDash() {
    co_await engine::wait(0.3f);
    mPlayer->StartArrowAnim();
}

} // namespace Kelvane3
