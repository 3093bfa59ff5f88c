/*
 * Moves the striker towards the controller's current target a little each frame and acts at two
 * distances: the arrow starts sweeping at the outer one, and at the inner one the run ends and the
 * enemy attacks. StartRun and StopRun switch the flag that update() tests and mirror it in the
 * animator. The attack and reaction tables reach the inherited fighter code through moves().
 */
#include "strike/Kelvane2/Player.h"

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"
#include "engine/tween/Tween.h"
#include "feedback/KnockOutBlow.h"
#include "strike/Kelvane4/GameCtrl.h"
#include "strike/Kelvane4/GameUICtrl.h"

namespace Kelvane2 {

using Kelvane4::ArrowType;
using Kelvane4::GameCtrl;
using Kelvane4::GameUICtrl;

namespace {

// Of these attacks only "dash" has no row in the reactions below.
constexpr Kelvane4::AttackTiming Attacks[] = {
    {"throwingKnife", 0.2f},
    {"frontKick", 0.1f},
    {"dashAndFrontKick", 0.45f},
    {"dashAndGrabHead_left", 0.1f},
    {"dash", 0.0f, true},
};

// attack, reaction after, blood after, blood, faces attacker, trigger, knock-back, sound after,
// death delay, blow, struck at
constexpr Kelvane4::HitReaction Reactions[] = {
    {"dashAndFrontKick", 0.4f, 0.4f, true, false, "hitByFrontKick", true, 0.0f, 0.2f, 70.0f, ChestHeight},
    {"frontKick", 0.2f, 0.15f, true, false, "hitByFrontKick", false, 0.0f, 0.0f, 55.0f, ChestHeight},
    {"throwingKnife", 0.2f, 0.15f, true, false, "hitByFrontKick", true, 0.0f, 0.1f, 35.0f, ChestHeight},
    {"dashAndGrabHead_left", 0.2f, 0.0f, false, true, "hitByGrabHead_left", false, 0.0f, 0.0f, 55.0f,
     HeadHeight},
};

} // namespace

const Kelvane4::MoveTables& kelvane2Moves() {
    // Built on the first call and kept for the rest of the program, so callers may hold the
    // reference. Variant 3 takes its attacks from here unchanged and copies the reactions.
    static const Kelvane4::MoveTables moves{Attacks, Reactions};
    return moves;
}

const Kelvane4::MoveTables& Player::moves() const {
    return kelvane2Moves();
}

void Player::start() {
    setUp();
}

void Player::update() {
    Kelvane4::Player* target = GameCtrl::Instance->curTargetEnemy.get();
    if (!ai && run && target) {
        runTowards(*target);
    }
    developerKeys();
}

// Each frame covers the same fraction of what is left of the way, so the striker slows as it nears.
void Player::runTowards(Kelvane4::Player& target) {
    GameCtrl& game = *GameCtrl::Instance;
    // With 5 units left, a runSpeed of 1 and a frame of 0.02 s, this step covers 0.1 and the next
    // 0.098.
    transform()->setPosition(
        engine::Vector3::lerp(position(), target.position(), runSpeed * engine::Time::deltaTime()));
    const float distance = engine::Vector3::distance(position(), target.position());
    // This runs again on every frame spent within range, not just on entering it.
    if (distance < arrowRotateDistance) {
        if (game.arrowType == ArrowType::UI) {
            GameUICtrl::instance->StartArrowAnim(&target);
        } else if (game.arrowType == ArrowType::Player) {
            StartArrowAnim();
        }
    }
    // The reach is the target's own, not the striker's. One long step can pass both distances in
    // the same frame, and then the arrow started above is stopped here.
    if (distance < target.attackDistance) {
        if (game.arrowType == ArrowType::UI) {
            GameUICtrl::instance->StopArrowAnim(false);
            GameUICtrl::instance->hideArrow();
        } else if (game.arrowType == ArrowType::Player) {
            StopArrowAnim(false);
            hideArrow();
        }
        // Clearing the run flag keeps the next update from coming back here, so the enemy is asked
        // to attack once for each run.
        StopRun();
        game.enemyAction(&target);
    }
}

void Player::dashAt(Kelvane4::Player& target) {
    Anim("dashAndFrontKick", &target, target.position());
    engine::tween::move(*transform(), pointShortOf(target), 0.2f);
    // The dash takes 0.2 s and the finish is set for 0.6 s, which leaves 0.4 s at the target for
    // the kick to play out.
    startRoutine(playerActionFinish(0.6f));
}

void Player::StartRun(engine::Vector3 dir) {
    runDir = dir;
    run = true;
    if (animator) {
        animator->setBool("run", true);
    }
}

void Player::StopRun() {
    run = false;
    if (animator) {
        animator->setBool("run", false);
    }
}

void Player::runOn() {
    Kelvane4::Player* target = GameCtrl::Instance->curTargetEnemy.get();
    // Without a target the run flag and animation still go on, but update() moves nobody until a
    // target is set.
    StartRun(target ? target->position() - position() : engine::Vector3::zero());
}

} // namespace Kelvane2
