/*
 * Fills in the hooks that the base controller's start calls in order: the check of the parts, the
 * opening run and the input subscription. The run is aimed at the nearest enemy, and touch start
 * is the one gesture subscribed.
 */
#include "strike/Kelvane2/GameCtrl.h"

#include "engine/input/Gestures.h"
#include "engine/scene/Collaborators.h"
#include "engine/scene/GameObject.h"
#include "strike/Kelvane2/Player.h"
#include "strike/Kelvane4/GameUICtrl.h"

namespace Kelvane2 {

void GameCtrl::requireVariantParts() {
    // A fighter of another class casts to null and so counts as a missing part. This check is what
    // lets striker() use a static cast.
    engine::requireCollaborators(
        *this, {{"mPlayer as a fighter of this variant", engine::Ref<Player>(dynamic_cast<Player*>(mPlayer.get()))}});
}

Player& GameCtrl::striker() const {
    return static_cast<Player&>(*mPlayer);
}

void GameCtrl::startFight() {
    mPlayer->hideArrow();
    Kelvane4::GameUICtrl::instance->hideArrow();
    curTargetEnemy = getTargetEnemy();
    const engine::Vector3 at = curTargetEnemy->transform()->position();
    mPlayer->transform()->lookAt(at);
    striker().StartRun(at - mPlayer->transform()->position());
}

// Subscribed afresh, so a handler left from an earlier scene's controller is not doubled.
void GameCtrl::subscribeInput() {
    // The handler is identified by object and member function together, so adding and removing
    // must both use this same base pointer.
    Kelvane4::GameCtrl* self = this;
    engine::Gestures::touchStart().remove(self, &Kelvane4::GameCtrl::touchStart);
    engine::Gestures::touchStart().add(self, &Kelvane4::GameCtrl::touchStart);
}

void GameCtrl::unsubscribeInput() {
    Kelvane4::GameCtrl* self = this;
    engine::Gestures::touchStart().remove(self, &Kelvane4::GameCtrl::touchStart);
}

} // namespace Kelvane2
