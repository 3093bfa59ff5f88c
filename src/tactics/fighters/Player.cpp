/*
 * Keeps a fighter's numbers, its cell and its body in step through a fight. initInfo and initGrid
 * set it up; later moves go through updateGrid, which changes the board's record but leaves the
 * body for the caller to move. addHp and reduceHp change the number alone, so the bar follows when
 * the caller runs updateHpUI, at once or after a delay that suits the blow.
 */
#include "tactics/fighters/Player.h"

#include "engine/anim/Animator.h"
#include "engine/anim/RagdollUtility.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "feedback/AnimationTriggers.h"

#include <algorithm>

void Player::start() {
    if (animator) {
        // Slow motion slows the body along with every wait and tween of the fight.
        animator->setUpdateMode(engine::AnimatorUpdateMode::Normal);
    }
}

// Runs after the animators, so the bar faces the camera in the pose just drawn.
void Player::lateUpdate() {
    if (hpRoot) {
        if (engine::Camera* camera = engine::Camera::main()) {
            engine::Transform& view = *camera->transform();
            hpRoot->lookAt(hpRoot->position() + view.forward(), view.up());
        }
    }
    if (ragdollUtility) {
        if (engine::Input::getKeyDown(engine::KeyCode::R)) {
            ragdollUtility->enableRagdoll();
        }
        if (engine::Input::getKeyDown(engine::KeyCode::A)) {
            ragdollUtility->disableRagdoll();
        }
    }
}

void Player::initInfo(int newId, int newHp, int newDefense, int newAttack, bool isAi) {
    id = newId;
    hp = newHp;
    maxhp = newHp;
    defense = newDefense;
    attack = newAttack;
    ai = isAi;
    updateHpUI();
}

void Player::initGrid(Grid* grid) {
    // The cell is remembered but not marked as occupied here; updateGrid is the method that marks
    // cells.
    curGrid = grid;
    if (grid) {
        transform()->setPosition(grid->transform()->position());
    }
}

void Player::updateGrid(Grid* targetGrid) {
    // The old cell is freed before the new one is marked, so passing the fighter's own cell leaves
    // it marked. In the reverse order that cell would end up empty.
    if (Grid* old = curGrid.get()) {
        old->setGridType(GridType::none, nullptr);
    }
    curGrid = targetGrid;
    if (targetGrid) {
        targetGrid->setGridType(ai ? GridType::enemy : GridType::player, gameObject());
    }
}

void Player::setHp(int value) {
    hp = value;
    updateHpUI();
}

void Player::addHp(int value) {
    hp = hpAfterHealing(value);
}

void Player::reduceHp(int value) {
    hp = hpAfterDamage(value);
}

int Player::hpAfterDamage(int value, int from) const {
    // From 30, a blow of 12 leaves 18 and one of 40 leaves 0; an invincible fighter keeps `from`.
    return invincible ? from : std::max(from - value, 0);
}

int Player::hpAfterHealing(int value, int from) const {
    // With a maximum of 100, healing 10 from 95 gives 100.
    return std::min(from + value, maxhp);
}

void Player::updateHpUI() {
    if (hpImg) {
        // The casts keep the fraction: 30 of 100 fills 0.3, where integer division would give 0.
        hpImg->setFillAmount(maxhp > 0 ? static_cast<float>(hp) / static_cast<float>(maxhp) : 0.0f);
    }
    if (hpText) {
        hpText->setText(std::to_string(hp));
    }
}

void Player::showHp() {
    if (hpRoot) {
        hpRoot->gameObject()->setActive(true);
    }
}

void Player::hideHp() {
    if (hpRoot) {
        hpRoot->gameObject()->setActive(false);
    }
}

void Player::CostCurAP(int value) {
    // A cost above the current momentum is ignored, not paid in part.
    if (enoughAP(value)) {
        curAP.set(curAP.value() - value);
    }
}

void Player::animState(const std::string& trigger) {
    // With a ragdoll the body falls by physics, so no animator trigger is sent.
    if (trigger == "died" && ragdollUtility) {
        ragdollUtility->enableRagdoll();
        return;
    }
    if (animator) {
        playFromIdle(*animator, trigger);
    }
}

void Player::died(float animTime, float destroyTime) {
    startRoutine(waitToDied(animTime, destroyTime));
}

engine::Routine Player::waitToDied(float animTime, float destroyTime) {
    co_await engine::wait(animTime);
    animState("died");
    hideHp();
    co_await engine::wait(destroyTime);
    engine::destroy(gameObject());
}
