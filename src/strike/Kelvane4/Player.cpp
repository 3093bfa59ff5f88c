/*
 * Drives a fighter between blows: the aiming sweep, the search for an enemy in reach, the run and
 * the return to the start pose. A search that finds an enemy kicks it and switches itself off;
 * playerActionFinish1 then waits and resumes run and search, or ends both once curEnemys is empty.
 * The fields run, isSearch and curPlayerState carry this cycle from frame to frame. setUp must
 * have stored the start pose before recordInitState can return to it.
 */
#include "strike/Kelvane4/Player.h"

#include "engine/anim/Animator.h"
#include "engine/anim/RagdollUtility.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Collaborators.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"
#include "feedback/AnimationTriggers.h"
#include "strike/Kelvane4/CameraCtrl.h"
#include "strike/Kelvane4/GameCtrl.h"

#include <algorithm>
#include <cmath>

namespace Kelvane4 {

Player* nearestTo(const std::vector<engine::Ref<Player>>& fighters, engine::Vector3 from) {
    Player* nearest = nullptr;
    float best = 0.0f;
    for (const engine::Ref<Player>& fighter : fighters) {
        Player* candidate = fighter.get();
        // Empty entries are skipped, so a list of nothing else gives null.
        if (!candidate) {
            continue;
        }
        const float distance = engine::Vector3::distance(candidate->transform()->position(), from);
        if (!nearest || distance < best) {
            nearest = candidate;
            best = distance;
        }
    }
    return nearest;
}

float sweepStep(float angle, int minAngle, int maxAngle, float step, rotateDir& dir) {
    // The window around an end is 2 degrees wide, so a step of up to 2 cannot jump over it.
    // Between -60 and 60 with a step of 1, the angle climbs to 59, turns there, falls to -59 and
    // turns again.
    if (std::fabs(angle - static_cast<float>(minAngle)) <= 1.0f) {
        dir = rotateDir::right;
    } else if (std::fabs(angle - static_cast<float>(maxAngle)) <= 1.0f) {
        dir = rotateDir::left;
    }
    switch (dir) {
    case rotateDir::right:
        return step;
    case rotateDir::left:
        return -step;
    case rotateDir::none:
        break;
    }
    // With no direction yet and no end nearby, the arrow stands still, which is why a sweep is
    // started at minAngle.
    return 0.0f;
}

void Player::start() {
    setUp();
    rigid = getComponent<engine::Rigidbody>();
}

void Player::setUp() {
    engine::requireCollaborators(*this, {{"GameCtrl", GameCtrl::Instance}});
    // The arrow parts are asked of the striker alone, so ai must be set before start, and the
    // arrow methods are not for enemies.
    if (!ai) {
        engine::requireCollaborators(*this, {{"entityGo", entityGo}, {"arrowPoint", arrowPoint}});
    }
    if (animator) {
        // Slow motion slows the body along with every wait and tween of the fight.
        animator->setUpdateMode(engine::AnimatorUpdateMode::Normal);
    }
    birthPos = transform()->position();
    birthRotate = transform()->rotation();
}

void Player::update() {
    if (isSearch) {
        searchTarget();
    }
    // Both conditions are needed. StartRun sets run at once, but the state follows 0.3 s later, so
    // the run animation begins before the body moves. If that delay ends after StopRun, the state
    // becomes Run and the cleared flag still holds the body in place.
    if (!ai && run && curPlayerState == PlayerState::Run) {
        // At a run speed of 1 and a time scale of 0.05 the striker covers 0.05 units in a real
        // second.
        transform()->setPosition(position() + transform()->forward() * (runSpeed * engine::Time::deltaTime()));
        return;
    }
    developerKeys();
}

void Player::developerKeys() {
    if (!ragdollUtility) {
        return;
    }
    if (engine::Input::getKeyDown(engine::KeyCode::A)) {
        ragdollUtility->enableRagdoll();
    }
    if (engine::Input::getKeyDown(engine::KeyCode::R)) {
        ragdollUtility->disableRagdoll();
    }
}

engine::Vector3 Player::position() const {
    return transform()->position();
}

void Player::initInfo(int newId, int newHp, int newDefense, int newAttack, bool isAi) {
    id = newId;
    hp = newHp;
    // The starting hit points also become the ceiling for addHp: with 100 at the start, 90 plus 20
    // gives 100.
    maxhp = newHp;
    defense = newDefense;
    attack = newAttack;
    ai = isAi;
}

void Player::setHp(int value) {
    hp = value;
}

void Player::addHp(int value) {
    hp = std::min(maxhp, hp + value);
}

void Player::reduceHp(int value) {
    hp = std::max(0, hp - value);
}

void Player::showArrow() {
    arrowPoint->setActive(true);
}

void Player::hideArrow() {
    arrowPoint->setActive(false);
}

void Player::StartArrowAnim() {
    if (arrowRotate) {
        return;
    }
    showArrow();
    // The sweep turns entityGo and leaves the fighter's own transform alone, so its heading does
    // not change until StopArrowAnim(true).
    entityGo->transform()->setLocalRotation(engine::Quaternion::euler(0.0f, static_cast<float>(minAngle), 0.0f));
    arrowRotate = true;
    stopRoutine(arrowRoutine_);
    arrowRoutine_ = startRoutine(arrowRotateAnim());
    arrowSweepSpeed(0.05f);
}

// One step a rendered frame: the sweep's speed follows the frame rate, not the time scale.
engine::Routine Player::arrowRotateAnim() {
    while (arrowRotate) {
        engine::Transform& body = *entityGo->transform();
        const float turn = sweepStep(angleConvert(body.localEulerAngles().y), minAngle, maxAngle, rotateSpeed, dir);
        body.rotate(engine::Vector3::up(), turn, engine::Space::Self);
        co_await engine::nextFrame();
    }
}

void Player::StopArrowAnim(bool isUpdateRotate) {
    arrowRotate = false;
    stopRoutine(arrowRoutine_);
    if (isUpdateRotate) {
        // The fighter now faces where the arrow pointed.
        engine::Transform& body = *entityGo->transform();
        // The order matters: clearing the local turn first would lose the aim. With the body
        // pointing at 110 in the world, the fighter takes 110, and the body's own turn is then
        // cleared so that it is not counted twice.
        transform()->setRotation(body.rotation());
        body.setLocalRotation(engine::Quaternion::identity());
    }
    arrowSweepSpeed(0.5f);
}

void Player::arrowSweepSpeed(float scaler) {
    GameCtrl::Instance->setTimeScale(scaler);
}

// Brings an angle of 0 or more into the signed form the sweep limits use: 300 becomes -60, 180
// stays 180 and 725 becomes 5.
float Player::angleConvert(float angle) {
    const float r = std::fmod(angle, 360.0f);
    return r > 180.0f ? r - 360.0f : r;
}

float Player::getCurArrowAngle() const {
    return angleConvert(transform()->localEulerAngles().y);
}

void Player::animState(const std::string& trigger) {
    // A fighter with a ragdoll goes limp instead of playing a death animation, and the striker's
    // fall also tells the camera. Without a ragdoll, "died" is a trigger like the others.
    if (trigger == "died" && ragdollUtility) {
        ragdollUtility->enableRagdoll();
        if (!ai) {
            CameraCtrl::instance->playerDied();
        }
        return;
    }
    if (animator) {
        playFromIdle(*animator, trigger);
    }
}

void Player::StartSearchTarget() {
    isSearch = true;
}

void Player::StopSearchTarget() {
    isSearch = false;
}

void Player::searchTarget() {
    // isSearch stays set here, so the search picks up again once the attack is over.
    if (curPlayerState == PlayerState::Attack) {
        return;
    }
    tempSearchTargets.clear();
    if (!ai) {
        for (const engine::Ref<Player>& enemy : GameCtrl::Instance->curEnemys) {
            if (enemy && engine::Vector3::distance(enemy->position(), position()) < attackDistance) {
                tempSearchTargets.push_back(enemy);
            }
        }
    }
    // For an enemy the list is still empty at this point, so its search ends without a kick.
    Player* nearest = nearestTo(tempSearchTargets, position());
    if (!nearest) {
        return;
    }
    Anim("frontKick", nearest, nearest->position());
    startRoutine(playerActionFinish1(0.5f));
    // Otherwise the next frames could start further kicks; playerActionFinish1 switches the search
    // back on if enemies remain.
    isSearch = false;
}

engine::Routine Player::playerActionFinish1(float time) {
    co_await engine::wait(time);
    // Read after the wait, so an enemy removed in the meantime no longer counts.
    if (GameCtrl::Instance->curEnemys.empty()) {
        StopRun();
        isSearch = false;
    } else {
        StartRun();
        isSearch = true;
    }
}

void Player::StartRun() {
    run = true;
    if (animator) {
        animator->setBool("run", true);
    }
    IEnumRun = startRoutine(delayRun(0.3f));
}

// Once started it always fires, whatever the run or the state have become meanwhile.
engine::Routine Player::delayRun(float time) {
    co_await engine::wait(time);
    curPlayerState = PlayerState::Run;
    GameCtrl::Instance->setTimeScale(0.05f);
}

void Player::StopRun() {
    curPlayerState = PlayerState::Idle;
    run = false;
    if (animator) {
        animator->setBool("run", false);
    }
}

void Player::recordInitState() {
    // Comes first, so that a pending wait, such as a delayed run or the switch-off after a death,
    // cannot disturb the fighter once it is reset.
    stopAllRoutines();
    // waitToDied may have switched the object off.
    gameObject()->setActive(true);
    transform()->setPosition(birthPos);
    transform()->setRotation(birthRotate);
    if (ragdollUtility) {
        ragdollUtility->disableRagdoll();
        if (resetClearsCarryOver()) {
            ragdollUtility->setCarryOverVelocity(false);
        }
    }
    if (run) {
        StopRun();
    }
    animState("forceIdle");
}

bool Player::resetClearsCarryOver() const {
    return true;
}

} // namespace Kelvane4
