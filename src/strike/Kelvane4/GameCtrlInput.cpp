/*
 * Turns touches, swipes and stick moves into turns of the striker, changes of the time scale and
 * the tap strike. Touching, swiping or moving the stick runs the fight at 0.5 and letting go drops
 * it to 0.05, so the fight crawls while the player does nothing. Apart from the tap strike, the
 * handlers do nothing while strikerBusy() holds, so a strike under way keeps its own time scale.
 * The tap strike takes its direction from the sweeping arrow, which it has to stop first.
 */
#include "engine/input/Gestures.h"
#include "engine/input/VirtualJoystick.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "strike/Kelvane4/GameCtrl.h"
#include "strike/Kelvane4/GameUICtrl.h"
#include "strike/Kelvane4/Player.h"

#include <cmath>

namespace Kelvane4 {

// The tap strike comes first, so a tap that strikes leaves the striker busy for the next one.
void GameCtrl::subscribeInput() {
    // The joystick must be set before this runs. A handler added here needs its match in
    // unsubscribeInput, because the gesture events are reached through static calls and do not
    // belong to this object.
    engine::Gestures::touchStart().add(this, &GameCtrl::touchStart);
    engine::Gestures::touchStart().add(this, &GameCtrl::touchStart1);
    engine::Gestures::touchUp().add(this, &GameCtrl::touchUp1);
    engine::Gestures::swipeStart().add(this, &GameCtrl::OnSwipeStartEvent);
    engine::Gestures::swipe().add(this, &GameCtrl::OnSwipeEvent);
    engine::Gestures::swipeEnd().add(this, &GameCtrl::OnSwipeEndEvent);
    joystick->onMoveStart.add(this, &GameCtrl::OnMoveStartEvent);
    joystick->onMove.add(this, &GameCtrl::OnMoveEvent);
    joystick->onMoveEnd.add(this, &GameCtrl::OnMoveEndEvent);
}

void GameCtrl::unsubscribeInput() {
    engine::Gestures::touchStart().remove(this, &GameCtrl::touchStart);
    engine::Gestures::touchStart().remove(this, &GameCtrl::touchStart1);
    engine::Gestures::touchUp().remove(this, &GameCtrl::touchUp1);
    engine::Gestures::swipeStart().remove(this, &GameCtrl::OnSwipeStartEvent);
    engine::Gestures::swipe().remove(this, &GameCtrl::OnSwipeEvent);
    engine::Gestures::swipeEnd().remove(this, &GameCtrl::OnSwipeEndEvent);
    // The gesture handlers above are dropped with or without a joystick, so the teardown also
    // works when there is none.
    if (joystick) {
        joystick->onMoveStart.remove(this, &GameCtrl::OnMoveStartEvent);
        joystick->onMove.remove(this, &GameCtrl::OnMoveEvent);
        joystick->onMoveEnd.remove(this, &GameCtrl::OnMoveEndEvent);
    }
}

// Without a sweeping arrow of the scene's arrow type a tap does not strike. The target may be
// none: the striker then dashes into empty space.
void GameCtrl::touchStart(const engine::Gesture&) {
    if (!mPlayer) {
        return;
    }
    Player* target = nullptr;
    switch (arrowType) {
    case ArrowType::UI:
        if (!GameUICtrl::instance->arrowRotate) {
            return;
        }
        // Stopping with the update turns the striker by the arrow's angle, so it comes before
        // forward() is read, both for the aim here and for the strike below.
        GameUICtrl::instance->StopArrowAnim(true);
        mPlayer->StopRun();
        target = arrowAimEnemy1(mPlayer->transform()->forward());
        break;
    case ArrowType::Player:
        if (!mPlayer->arrowRotate) {
            return;
        }
        mPlayer->StopArrowAnim(true);
        mPlayer->StopRun();
        mPlayer->hideArrow();
        target = arrowAimEnemy(mPlayer->transform()->forward());
        break;
    case ArrowType::none:
        return;
    }
    mPlayer->playerAction(target, mPlayer->transform()->forward());
}

void GameCtrl::touchStart1(const engine::Gesture&) {
    if (mPlayer && !strikerBusy()) {
        setTimeScale(0.5f);
    }
}

void GameCtrl::touchUp1(const engine::Gesture&) {
    if (mPlayer && !strikerBusy()) {
        setTimeScale(0.05f);
    }
}

void GameCtrl::OnSwipeStartEvent(const engine::Gesture&) {
    if (mPlayer && !strikerBusy()) {
        setTimeScale(0.5f);
    }
}

void GameCtrl::OnSwipeEvent(const engine::Gesture& gesture) {
    if (strikerBusy()) {
        return;
    }
    setTimeScale(0.5f);
    engine::Transform& striker = *mPlayer->transform();
    engine::Vector3 angles = striker.localEulerAngles();
    // A swipe adds to the present heading, and fmod keeps the sum within one turn: 350 degrees and
    // a swipe worth 20 give 10. A sum below zero keeps its sign, so 5 and -10 give -5, the same
    // heading as 355.
    angles.y = std::fmod(angles.y + gesture.deltaPosition.x * inputRotateSpeed, 360.0f);
    striker.setLocalEulerAngles(angles);
}

void GameCtrl::OnSwipeEndEvent(const engine::Gesture&) {
    if (mPlayer && !strikerBusy()) {
        setTimeScale(0.05f);
    }
}

void GameCtrl::OnMoveStartEvent() {
    if (mPlayer && !strikerBusy()) {
        setTimeScale(0.5f);
    }
}

// A stick held at its very centre points nowhere, and leaves the striker's heading as it is.
void GameCtrl::OnMoveEvent(engine::Vector2 move) {
    if (strikerBusy()) {
        return;
    }
    // Set before the heading is tested, so a stick held at its centre still runs the fight at 0.5.
    setTimeScale(0.5f);
    // The stick's x and y become world x and z. Unlike a swipe, the stick sets the heading
    // outright: pushed fully to the right it turns the striker towards +x, whichever way it faced
    // before.
    const engine::Vector3 heading{move.x, 0.0f, move.y};
    if (heading.sqrMagnitude() > 0.0f) {
        mPlayer->transform()->setRotation(engine::Quaternion::lookRotation(heading, engine::Vector3::up()));
    }
}

void GameCtrl::OnMoveEndEvent() {
    if (mPlayer && !strikerBusy()) {
        setTimeScale(0.05f);
    }
}

} // namespace Kelvane4
