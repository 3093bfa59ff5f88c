/*
 * Carries out the striker's moves as a chain of tweens and timed routines. playerAction picks a
 * kick within reach, a dash at a distant target or a dash into empty space. Each goes through
 * Anim, which slows time, marks the fighter as attacking and, unless the move is animation only,
 * passes the blow to the target. Once a target has been struck, playerActionFinish returns the
 * fighter to Idle, turns it to the next target and carries on as arrowWay directs.
 */
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "strike/Kelvane4/GameCtrl.h"
#include "strike/Kelvane4/GameUICtrl.h"
#include "strike/Kelvane4/Player.h"

namespace Kelvane4 {

const MoveTables& Player::moves() const {
    return kelvane4Moves();
}

void Player::hideLungeArrow() {
    // Way 2 uses the arrow held by the UI, way 1 the fighter's own; other values leave both alone.
    const int arrowWay = GameCtrl::Instance->arrowWay;
    if (arrowWay == 2) {
        GameUICtrl::instance->hideArrow();
    } else if (arrowWay == 1) {
        hideArrow();
    }
}

// Measures back from the target along the line to this fighter: with the target at x = 0 and this
// fighter at x = 5, the result is x = 1. A fighter already closer than 1 unit gets a point farther
// away.
engine::Vector3 Player::pointShortOf(const Player& target) const {
    const engine::Vector3 at = target.position();
    return at + (position() - at).normalized() * 1.0f;
}

void Player::playerAction(Player* targetPlayer, engine::Vector3 direction) {
    hideLungeArrow();
    if (!targetPlayer) {
        dashIntoEmptySpace(direction);
        return;
    }
    const engine::Vector3 at = targetPlayer->position();
    if (engine::Vector3::distance(position(), at) <= 1.0f) {
        Anim("frontKick", targetPlayer, at);
        startRoutine(playerActionFinish(0.6f));
        return;
    }
    dashAt(*targetPlayer);
}

void Player::dashAt(Player& target) {
    Anim("dash", &target, target.position());
    // Either fighter may be gone when the 0.2 s tween ends, so the callback holds Refs and tests
    // both before it goes on to finishDash.
    engine::Ref<Player> self = this;
    engine::Ref<Player> aimed = &target;
    engine::tween::move(*transform(), pointShortOf(target), 0.2f).onComplete([self, aimed] {
        if (self && aimed) {
            self->finishDash(*aimed);
        }
    });
}

// Arrived 1 unit short of the target: an enemy numbered 2 is seized by the head.
void Player::finishDash(Player& target) {
    if (target.id == 2) {
        Anim("grabHead_left", &target, target.position());
        startRoutine(playerActionFinish(1.5f));
    } else {
        Anim("frontKick", &target, target.position());
        startRoutine(playerActionFinish(0.6f));
    }
}

// No finishing wait follows, so the striker stays busy; the knife that answers decides the fight.
void Player::dashIntoEmptySpace(engine::Vector3 direction) {
    Anim("dash", nullptr, direction);
    engine::tween::move(*transform(), position() + direction.normalized() * 2.0f, 0.2f).onComplete([] {
        if (GameCtrl::Instance) {
            GameCtrl::Instance->enemyAction(nullptr);
        }
    });
}

void Player::Anim(const std::string& name, Player* targetPlayer, engine::Vector3 targetPos) {
    attackBegins();
    const AttackTiming* move = moves().attack(name);
    if (!move) {
        return;
    }
    // Such a move ends here, without a turn, a hit stop or a reaction from the target.
    if (move->animationOnly) {
        animState(name);
        return;
    }
    startRoutine(hitTimeScale(move->impactDelay));
    transform()->lookAt(targetPos);
    animState(name);
    if (targetPlayer) {
        targetPlayer->beHitAnim(name, this);
    }
}

void Player::attackBegins() {
    GameCtrl::Instance->setTimeScale(0.5f);
    curPlayerState = PlayerState::Attack;
}

// At the time scale 0.08 the stop lasts a second of real time; during the replay it passes unseen.
engine::Routine Player::hitTimeScale(float delayTime) {
    co_await engine::wait(delayTime);
    GameCtrl::Instance->setTimeScale(0.08f);
    co_await engine::wait(0.08f);
    GameCtrl::Instance->setTimeScale(0.5f);
}

engine::Routine Player::playerActionFinish(float time) {
    co_await engine::wait(time);
    strikeFinished();
    Player* target = GameCtrl::Instance->getTargetEnemy();
    // With no target left the fighter stays Idle, and neither the run nor the arrow starts.
    if (!target) {
        co_return;
    }
    transform()->lookAt(target->position());
    co_await engine::wait(0.5f);
    carryOnAfterStrike();
}

void Player::strikeFinished() {
    curPlayerState = PlayerState::Idle;
}

void Player::carryOnAfterStrike() {
    const int arrowWay = GameCtrl::Instance->arrowWay;
    if (arrowWay == 2) {
        GameUICtrl::instance->hideArrow();
        runOn();
    } else if (arrowWay == 1) {
        StartArrowAnim();
    }
}

void Player::runOn() {
    StartRun();
}

} // namespace Kelvane4
