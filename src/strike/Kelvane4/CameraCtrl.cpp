/*
 * Places and turns the camera from a single target reference. While the striker lives, each step
 * eases the camera towards an offset point and turns it to look near the target; after the death
 * the position stays and only the view turns. Both need isFollw and a target, so clearing either
 * one leaves the camera where it is. Variants reuse the same step from a different per-frame
 * callback.
 */
#include "strike/Kelvane4/CameraCtrl.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"
#include "strike/Kelvane4/GameCtrl.h"
#include "strike/Kelvane4/Player.h"

namespace Kelvane4 {

void CameraCtrl::awake() {
    instance = this;
}

void CameraCtrl::start() {
    playerDiedd = false;
    GameCtrl* game = GameCtrl::Instance.get();
    target = game && game->mPlayer ? game->mPlayer->transform() : nullptr;
    // Places the camera at once, without easing. If following is off at this moment nothing is
    // placed, and when it is switched on later the camera eases in from wherever it stands.
    FollwePlayer(true);
}

void CameraCtrl::update() {
    cameraStep();
}

void CameraCtrl::cameraStep() {
    if (!isFollw) {
        return;
    }
    if (!playerDiedd) {
        FollwePlayer(false);
    } else if (target) {
        // After the death only the view turns, faster than it follows.
        lookFromHereAt(target->position(), rotateSpeed * engine::Time::deltaTime() * 5.0f);
    }
}

void CameraCtrl::FollwePlayer(bool init) {
    GameCtrl* game = GameCtrl::Instance.get();
    if (!isFollw || !game || game->arrowWay != 2 || !target) {
        return;
    }
    const bool world = usesWorldAxes();
    const engine::Vector3 forward = world ? engine::Vector3::forward() : target->forward();
    const engine::Vector3 up = world ? engine::Vector3::up() : target->up();
    const engine::Vector3 right = world ? engine::Vector3::right() : target->right();
    // With the default offset, a target at the origin facing forward along z puts the camera at
    // (0, 2, -2), looking at (0, 1, 0).
    const engine::Vector3 desired =
        target->position() + forward * follwOffset.z + up * follwOffset.y + right * follwOffset.x;
    const engine::Vector3 lookAt = target->position() + lookOffset;
    if (init || placesExactly()) {
        transform()->setPosition(desired);
        // The look direction is measured from the camera's own position, so the move has to come
        // first. A factor of 1 turns the whole way.
        lookFromHereAt(lookAt, 1.0f);
        return;
    }
    const float deltaTime = engine::Time::deltaTime();
    transform()->setPosition(engine::Vector3::lerp(transform()->position(), desired, moveSpeed * deltaTime));
    lookFromHereAt(lookAt, rotateSpeed * deltaTime);
}

void CameraCtrl::lookFromHereAt(engine::Vector3 point, float factor) {
    const engine::Quaternion look =
        engine::Quaternion::lookRotation(point - transform()->position(), engine::Vector3::up());
    transform()->setRotation(engine::Quaternion::slerp(transform()->rotation(), look, factor));
}

void CameraCtrl::playerDied() {
    GameCtrl* game = GameCtrl::Instance.get();
    // From here on cameraStep() no longer goes through FollwePlayer(), so the view turns towards
    // the hip whatever the arrow mode is.
    target = game && game->mPlayer ? game->mPlayer->hipT : nullptr;
    playerDiedd = true;
}

void CameraCtrl::setTarget(engine::Transform* t) {
    target = t;
}

void CameraCtrl::setCameraTran(engine::Vector3 pos, engine::Quaternion rot) {
    // Dropping the target is what holds the pose: with one still set, the next step would ease or
    // turn the camera away from it.
    target = nullptr;
    transform()->setPosition(pos);
    transform()->setRotation(rot);
}

} // namespace Kelvane4
