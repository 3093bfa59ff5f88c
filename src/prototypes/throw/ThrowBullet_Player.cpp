/*
 * Connects the aiming gesture to the throw in two steps. The end of a swipe merely sets an
 * animation trigger; the bullet leaves later, when the animation sends its Fire event. A touch
 * start feeds the target's sideways offset to the animator, and start-up hands the level its
 * bullet count.
 */
#include "prototypes/throw/ThrowBullet_Player.h"

#include "engine/anim/Animator.h"
#include "engine/scene/Collaborators.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "prototypes/throw/Bullet.h"
#include "prototypes/throw/EffectManager.h"
#include "prototypes/throw/GameProcessControl.h"
#include "prototypes/throw/TrajectoryControl.h"

void ThrowBullet_Player::start() {
    animator = getComponent<engine::Animator>();
    engine::requireCollaborators(
        *this, {{"muzzle", muzzle}, {"trajectory", trajectory}, {"bullet", bullet}, {"animator", animator}});
    trajectory->On_SwipeEnd.add(this, &ThrowBullet_Player::StartFire);
    trajectory->On_TouchStart.add(this, &ThrowBullet_Player::Animation_Turn);
    GameProcessControl::Instance()->SetBulletLeft(bulletCount);
}

bool ThrowBullet_Player::onAnimationEvent(std::string_view functionName, std::string_view) {
    if (functionName != "Fire") {
        return false;
    }
    Fire();
    return true;
}

void ThrowBullet_Player::StartFire() { animator->setTrigger("fire"); }

void ThrowBullet_Player::Animation_Turn() {
    // The dot product with the right axis is the signed sideways offset: a target 2 units to the
    // left gives -2.
    engine::Vector3 offset = trajectory->target->position() - transform()->position();
    animator->setFloat("horizontal", engine::Vector3::dot(offset, transform()->right()));
}

void ThrowBullet_Player::Fire() {
    GameProcessControl* level = GameProcessControl::Instance();
    // Keeps the count from going below zero when the animation fires with none left.
    if (level->BulletLeft <= 0) {
        return;
    }
    if (EffectManager::Instance) {
        EffectManager::Instance->PlayFireEffect(trajectory->start);
        EffectManager::Instance->PlayGunSmokeEffet(muzzle);
    }
    level->BulletDecrease();
    // Its orientation comes from its first path step.
    Bullet* thrown = engine::instantiate(*bullet, trajectory->start->position(), engine::Quaternion::identity());
    // Set before activation because Bullet::start requires the trajectory and already reads a path
    // point from it.
    thrown->trajectory = trajectory;
    thrown->gameObject()->setActive(true);
}
