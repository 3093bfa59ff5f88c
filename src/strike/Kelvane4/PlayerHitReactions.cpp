/*
 * Takes a fighter from the moment it is struck to the removal of its body. beHitAnim looks up the
 * attack's row and starts the reaction and the blood as separate waits. When its wait is over, the
 * reaction plays and ends in checkHp, which takes no hit points itself but reports a fighter at
 * zero to GameCtrl. Falling and vanishing are timed by died.
 */
#include "engine/anim/RagdollUtility.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "feedback/EffectCtrl.h"
#include "feedback/KnockOutBlow.h"
#include "strike/Kelvane4/GameCtrl.h"
#include "strike/Kelvane4/MusicCtrl.h"
#include "strike/Kelvane4/Player.h"

namespace Kelvane4 {

void Player::beHitAnim(const std::string& otherAnim, Player* attackPlayer) {
    const HitReaction* reaction = moves().reaction(otherAnim);
    // An attack with no row, such as "dash", has no effect at all, not even a hit-point check.
    if (!reaction) {
        return;
    }
    if (reaction->facesAttacker && attackPlayer) {
        // The turn happens at once, ahead of the reaction's wait.
        transform()->lookAt(attackPlayer->position());
    }
    startRoutine(waitToAnimHit(otherAnim, attackPlayer, reaction->reactionAfter));
    if (reaction->blood) {
        // Running beside the reaction, the blood can come first: for the thrown knife it sprays at
        // 0.15 s and the reaction follows at 0.2 s.
        startRoutine(playBloodSFX(attackPlayer, reaction->bloodAfter));
    }
}

engine::Routine Player::waitToAnimHit(std::string otherAnim, engine::Ref<Player> attackPlayer, float time) {
    co_await engine::wait(time);
    const HitReaction* reaction = moves().reaction(otherAnim);
    if (!reaction) {
        co_return;
    }
    const engine::Vector3 own = position();
    // If the attacker is gone after the wait, the direction is zero and the knock-back ends where
    // it began. With the attacker at x = 0 and the victim at x = 2, it ends at x = 2.8.
    const engine::Vector3 away = attackPlayer ? (own - attackPlayer->position()).normalized() : engine::Vector3::zero();
    const engine::Vector3 knockBackPoint = own + away * 0.8f;
    if (ragdollUtility && attackPlayer) {
        // Aimed before the hit-point check, so the ragdoll has its blow by the time a death makes
        // it limp.
        aimBlow(*ragdollUtility, own, attackPlayer->position(), reaction->blow, reaction->struckAt);
    }
    animState(std::string(reaction->trigger));
    if (reaction->knockBack) {
        engine::tween::move(*transform(), knockBackPoint, 0.3f);
    }
    playHitSound(reaction->soundAfter);
    checkHp(reaction->deathDelay);
}

void Player::playHitSound(float after) {
    if (after > 0.0f) {
        // The delayed call exists on this variant's controller, while an immediate sound goes
        // through the shared one.
        if (MusicCtrl::instance) {
            MusicCtrl::instance->PlayAudioEffectDelay("hit", after);
        }
    } else if (::MusicCtrl::instance) {
        ::MusicCtrl::instance->PlayAudioEffect("hit", 1.0f);
    }
}

engine::Routine Player::playBloodSFX(engine::Ref<Player> attakcPlayer, float time) {
    co_await engine::wait(time);
    if (!attakcPlayer || !::EffectCtrl::instance) {
        co_return;
    }
    const engine::Vector3 own = position();
    ::EffectCtrl::instance->PlaySFX("BloodSplash", own + engine::Vector3::up() * 1.2f,
                                    engine::Quaternion::lookRotation(own - attakcPlayer->position(), engine::Vector3::up()));
}

void Player::checkHp(float delayTime) {
    if (hp > 0) {
        return;
    }
    // Enemies and the striker leave the fight by different routes.
    if (ai) {
        GameCtrl::Instance->removeEnemy(this, delayTime, 30.0f);
    } else {
        GameCtrl::Instance->removeUser(delayTime, 30.0f);
    }
}

void Player::died(float animTime, float destroyTime) {
    startRoutine(waitToDied(animTime, destroyTime));
}

engine::Routine Player::waitToDied(float animTime, float destroyTime) {
    // The waits add up: with 0.2 and 30 the fighter falls at 0.2 s and disappears at 30.2 s.
    co_await engine::wait(animTime);
    animState("died");
    co_await engine::wait(destroyTime);
    // Switched off rather than destroyed, so recordInitState can bring the fighter back for the
    // replay.
    gameObject()->setActive(false);
}

} // namespace Kelvane4
