/*
 * Plays a victim's response to a blow, looked up in a table by the name of the attacker's
 * animation. beHitAnim aims the blow for the ragdoll and starts routines that wait until the hit
 * lands; waitToAnimHit then plays the animation and sound, and checkHp asks the game to remove a
 * fighter with no hit points left. The damage must already be taken off when these routines wake,
 * as they only read it.
 */
#include "engine/anim/RagdollUtility.h"
#include "engine/math/Quaternion.h"
#include "feedback/EffectCtrl.h"
#include "feedback/KnockOutBlow.h"
#include "feedback/MusicCtrl.h"
#include "feedback/publicFun.h"
#include "tactics/board/GameCtrl.h"
#include "tactics/fighters/Player.h"

#include <string_view>

namespace {

// The victim's answer to one attack animation, timed to meet the attacker's blow.
struct Reaction {
    // The key: the trigger name the attacker used, matched exactly.
    std::string_view attack;
    float delay; // from the blow to the victim's own animation, seconds
    bool blood;  // blood sprays when the victim reacts
    std::string_view trigger;
    std::string_view sound; // empty: silent
    float soundDelay;       // after the reaction starts, seconds
    float deathCheckDelay;  // also how long the body stays up before it goes down, seconds
    bool shake;             // only ever for an enemy victim
    float blow;             // newton seconds on the limb struck, should the hit knock the victim out
    float struckAt;         // height of that limb above the victim's feet
};

// A forward head grab, for example, starts the victim's animation at once, sounds the bump after
// 0.65 seconds and passes 1.5 seconds to the removal if the victim is beaten.
constexpr Reaction Reactions[] = {
    {"jumpKick", 0.5f, true, "hitByJumpKick", "bump", 0.0f, 0.0f, true, 60.0f, ChestHeight},
    {"frontKick", 0.15f, true, "hitByFrontKick", "hit", 0.0f, 0.0f, true, 45.0f, ChestHeight},
    {"push", 0.15f, true, "hitByFrontKick", "hit", 0.0f, 0.0f, true, 40.0f, ChestHeight},
    {"punch", 0.15f, true, "hitByPunch", "hit", 0.0f, 0.0f, true, 30.0f, HeadHeight},
    {"throwingKnife", 0.15f, true, "hitByThrowingKnife", "bump", 0.0f, 0.0f, true, 20.0f, ChestHeight},
    {"xuanFenTui", 0.15f, false, "hitByxuanFenTui", "", 0.0f, 0.0f, false, 45.0f, HeadHeight},
    {"aoe1", 0.6f, false, "hitByaoe1", "", 0.0f, 0.0f, false, 35.0f, ChestHeight},
    {"aoe2", 1.2f, false, "hitByaoe2", "", 0.0f, 0.0f, false, 35.0f, ChestHeight},
    {"grabHead_left", 0.0f, false, "hitByGrabHead_left", "bump", 1.0f, 1.0f, false, 20.0f, HeadHeight},
    {"grabHead_right", 0.0f, false, "hitByGrabHead_right", "bump", 1.0f, 1.0f, false, 20.0f, HeadHeight},
    {"grabHead_forward", 0.0f, false, "hitByGrabHead_forward", "bump", 0.65f, 1.5f, false, 20.0f, HeadHeight},
};

const Reaction* reactionTo(std::string_view attack) {
    for (const Reaction& reaction : Reactions) {
        if (reaction.attack == attack) {
            return &reaction;
        }
    }
    return nullptr;
}

} // namespace

void Player::beHitAnim(const std::string& otherAnim, Player* attackPlayer) {
    const Reaction* reaction = reactionTo(otherAnim);
    // An attack without a row gets no reaction at all, and so no check for a knock-out from here.
    if (!reaction) {
        return;
    }
    // Aimed before any wait, from where both stand at the moment of the blow; without an attacker
    // there is no direction to aim in.
    if (ragdollUtility && attackPlayer) {
        aimBlow(*ragdollUtility, transform()->position(), attackPlayer->transform()->position(),
                reaction->blow, reaction->struckAt);
    }
    startRoutine(waitToAnimHit(otherAnim, reaction->delay));
    if (reaction->blood) {
        startRoutine(playBloodSFX(attackPlayer, reaction->delay));
    }
}

// The name is taken by value because the routine outlives the call: a reference to the caller's
// temporary string would dangle after the wait.
engine::Routine Player::waitToAnimHit(std::string otherAnim, float time) {
    co_await engine::wait(time);
    const Reaction* reaction = reactionTo(otherAnim);
    if (!reaction) {
        co_return;
    }
    animState(std::string(reaction->trigger));
    if (!reaction->sound.empty()) {
        // A delayed sound goes through a routine that plays the bump whatever the row names, so a
        // row with a delay and another sound would need that routine changed.
        if (reaction->soundDelay > 0.0f) {
            startRoutine(waitToPlayGrabHeadAudio(reaction->soundDelay));
        } else if (MusicCtrl::instance) {
            MusicCtrl::instance->PlayAudioEffect(std::string(reaction->sound), 1.0f);
        }
    }
    checkHp(reaction->deathCheckDelay);
    // Only blows on enemies shake the camera; the user's fighter being hit does not.
    if (reaction->shake && ai) {
        if (publicFun* feedback = publicFun::Instance()) {
            feedback->shakeCamera();
        }
    }
}

engine::Routine Player::playBloodSFX(engine::Ref<Player> attakcPlayer, float time) {
    co_await engine::wait(time);
    // The attacker may be absent or gone after the wait, and its position is needed for the
    // direction.
    if (!attakcPlayer || !EffectCtrl::instance) {
        co_return;
    }
    engine::Vector3 own = transform()->position();
    // Points from attacker to victim, so the blood sprays on along the blow: from x 0 to a victim
    // at x 2 it is +2 on x.
    engine::Vector3 away = own - attakcPlayer->transform()->position();
    EffectCtrl::instance->PlaySFX("BloodSplash", own + engine::Vector3::up() * 1.2f,
                                  engine::Quaternion::lookRotation(away, engine::Vector3::up()));
}

engine::Routine Player::waitToPlayGrabHeadAudio(float time) {
    co_await engine::wait(time);
    if (MusicCtrl::instance) {
        MusicCtrl::instance->PlayAudioEffect("bump", 1.0f);
    }
}

void Player::checkHp(float delayTime) {
    // The hit points are tested right now; delayTime does not postpone the test but is handed on
    // to the removal.
    if (hp > 0 || !GameCtrl::Instance) {
        return;
    }
    if (ai) {
        GameCtrl::Instance->removeEnemy(this, delayTime, 30.0f);
    } else {
        GameCtrl::Instance->removeUser(delayTime, 30.0f);
    }
}
