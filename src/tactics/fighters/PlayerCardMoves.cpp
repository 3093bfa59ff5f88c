/*
 * Plays a card on a target cell. cardResponse first takes the hit points off, then playCard turns
 * the fighter, starts its animation, moves it and sets off the victim's reaction, and last a
 * cut-scene may follow for the user's moves. The board's cells and the hit points change at once,
 * while the bars and bodies catch up through routines and tweens. The exception is a knock-back:
 * knockBack picks the landing cell at the blow, and the victim changes cells when applyKnockBack
 * runs after a short wait. jumpKickLanding, travelDestination and knockBackLandings change
 * nothing, so a preview can ask them too.
 */
#include "engine/anim/Animator.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Random.h"
#include "engine/tween/Tween.h"
#include "feedback/MusicCtrl.h"
#include "tactics/board/GameCtrl.h"
#include "tactics/fighters/Player.h"
#include "tactics/presentation/TimeLineCtrl.h"

#include <optional>

namespace {

// How long after the blow the victim's bar drops, so it meets the hit on screen.
std::optional<float> hpDisplayDelay(CardEnum card) {
    // Seconds counted from dealDamage; nullopt means dealDamage schedules no refresh for that
    // card.
    switch (card) {
    case CardEnum::Jump_Kick:
        return 0.8f;
    case CardEnum::Throwing_Knife:
    case CardEnum::Front_Kick:
    case CardEnum::XuanFenTui:
    case CardEnum::Punch:
        return 0.1f;
    case CardEnum::GrabHead:
    case CardEnum::AOE2:
        return 1.0f;
    case CardEnum::AOE1:
        return 0.5f;
    default:
        return std::nullopt;
    }
}

void playSound(const char* name) {
    if (MusicCtrl::instance) {
        MusicCtrl::instance->PlayAudioEffect(name, 1.0f);
    }
}

engine::Vector3 positionOf(const Grid& cell) {
    return cell.transform()->position();
}

// A cell a fighter can be knocked onto: a board or door cell with nobody and nothing on it.
bool isOpen(const Grid* cell) {
    return cell && (cell->gridTypee == GridType::none || cell->gridTypee == GridType::door);
}

int sign(int value) {
    // The comparisons count as 0 or 1, so 5 gives 1 - 0 = 1, -3 gives 0 - 1 = -1 and 0 gives 0.
    return (value > 0) - (value < 0);
}

} // namespace

Player* Player::fighterOn(const Grid* cell) {
    engine::GameObject* occupant = cell ? cell->onGo.get() : nullptr;
    return occupant ? occupant->getComponent<Player>() : nullptr;
}

Player* Player::hurtOn(const Grid& cell) {
    // The cell's type decides as well as its occupant: a fighter object on a cell of another type
    // takes no damage, though fighterOn still finds it.
    if (cell.gridTypee != GridType::player && cell.gridTypee != GridType::enemy) {
        return nullptr;
    }
    return fighterOn(&cell);
}

void Player::cardResponse(CardRef card, Grid* targetGrid) {
    if (!card || !targetGrid) {
        return;
    }
    // Damage comes before the action because the later steps read the hit points it leaves: the
    // victim's reaction checks for a knock-out, and followUpCutScene looks at the victim of a
    // slip.
    dealDamage(*card, *targetGrid);
    Player* victim = fighterOn(targetGrid);
    if (animator) {
        // All travel is done by tweens or by the jump-kick cut-scene, never by the clips.
        animator->setApplyRootMotion(false);
    }
    // A cut-scene needs a move that was carried through, the user as the attacker and a fighter on
    // the target cell.
    if (playCard(*card, targetGrid, victim) && !ai && victim) {
        followUpCutScene(*card, *victim);
    }
}

void Player::dealDamage(const Card& card, Grid& targetGrid) {
    Player* victim = hurtOn(targetGrid);
    if (!victim) {
        return;
    }
    // The number drops now, and only the bar waits. Rules that read hp during the delay already
    // see the result of the blow.
    victim->reduceHp(card.attack);
    if (std::optional<float> delay = hpDisplayDelay(card.card)) {
        startRoutine(refreshHpAfter(victim, *delay));
    }
}

engine::Routine Player::refreshHpAfter(engine::Ref<Player> victim, float delay) {
    co_await engine::wait(delay);
    // The victim may be gone by the time the wait ends. If it is still there, the bar shows its
    // hit points as they are now, with later blows included.
    if (victim) {
        victim->updateHpUI();
    }
}

bool Player::playCard(const Card& card, Grid* targetGrid, Player* victim) {
    switch (card.card) {
    case CardEnum::Jump_Kick:
        return jumpKick(targetGrid, victim);
    case CardEnum::Throwing_Knife:
        faceTowards(*targetGrid);
        strike("throwingKnife", victim);
        return true;
    case CardEnum::Dash:
        faceTowards(*targetGrid);
        animState("dash");
        // For a dash or a move the destination is the target cell itself, so travel gets a real
        // cell.
        travel(travelDestination(card, *targetGrid), 0.3f, "run");
        return true;
    case CardEnum::GrabHead:
        grabHead(targetGrid, victim);
        return true;
    case CardEnum::Front_Kick:
        faceTowards(*targetGrid);
        // The victim's reaction starts its wait before the knock-back starts its own. Both last
        // 0.15 seconds, and a victim at 0 hit points is to be taken off by the reaction before the
        // slide looks for it.
        strike("frontKick", victim);
        perFrontKick(targetGrid);
        return true;
    case CardEnum::Slip:
        // Slipping on one's own cell gains a point of momentum and ends there. It also keeps the
        // null that travelDestination gives for this case away from slip, which dereferences its
        // cell.
        if (victim == this) {
            addCurAP(1);
            return false;
        }
        slip(travelDestination(card, *targetGrid));
        return true;
    case CardEnum::Push:
        faceTowards(*targetGrid);
        strike("push", victim);
        perPush(targetGrid);
        return true;
    case CardEnum::XuanFenTui:
        strike("xuanFenTui", victim);
        return true;
    case CardEnum::XueYao:
        if (victim) {
            // addHp stops at the maximum and leaves the bar alone, so the bar is refreshed right
            // here, with no blow to wait for.
            victim->addHp(10);
            victim->updateHpUI();
        }
        return true;
    case CardEnum::AOE1:
        faceTowards(*targetGrid);
        strike("aoe1", victim);
        return true;
    case CardEnum::AOE2:
        strike("aoe2", victim);
        return true;
    case CardEnum::Punch:
        faceTowards(*targetGrid);
        strike("punch", victim);
        return true;
    case CardEnum::Move:
        faceTowards(*targetGrid);
        animState("dash");
        travel(travelDestination(card, *targetGrid), 0.8f, "move");
        return true;
    case CardEnum::none:
        return true;
    }
    return true;
}

Grid* Player::jumpKickLanding(const Grid& target) const {
    const Grid* own = curGrid.get();
    if (!own || !GridsCtrl::Instance) {
        return nullptr;
    }
    if (own->x == target.x) {
        // Integer division picks the cell: from y 1 to y 3 it is (1 + 3) / 2 = 2, and from 1 to 4
        // it is 5 / 2 = 2. For neighbours at 1 and 2 it is 3 / 2 = 1, the fighter's own cell.
        return GridsCtrl::Instance->GetGrid(own->x, (own->y + target.y) / 2);
    }
    if (own->y == target.y) {
        return GridsCtrl::Instance->GetGrid((own->x + target.x) / 2, own->y);
    }
    // Out of line on both axes there is no halfway cell, and jumpKick stops before its animation.
    return nullptr;
}

Grid* Player::travelDestination(const Card& card, Grid& target) const {
    switch (card.card) {
    case CardEnum::Jump_Kick:
        return jumpKickLanding(target);
    case CardEnum::Dash:
    case CardEnum::Move:
        return &target;
    case CardEnum::Slip:
        return fighterOn(&target) == this ? nullptr : &target;
    default:
        return nullptr;
    }
}

// The flight lands on the cell halfway to the target; the cut-scene carries the body there.
bool Player::jumpKick(Grid* targetGrid, Player* victim) {
    faceTowards(*targetGrid);
    Grid* middle = jumpKickLanding(*targetGrid);
    if (!middle) {
        return false;
    }
    animState("jumpKick");
    if (TimeLineCtrl::instance) {
        TimeLineCtrl::instance->playJumpKickClip(animator.get());
    }
    if (victim) {
        victim->beHitAnim("jumpKick", this);
    }
    // The attacker takes the middle cell on the board at once, while the cut-scene is still to
    // bring the body there. If the middle is its own cell, updateGrid frees it and marks it again.
    updateGrid(middle);
    return true;
}

void Player::grabHead(Grid* targetGrid, Player* victim) {
    // The victim is turned towards the attacker's cell so that the two face each other before the
    // paired animations start.
    if (victim && curGrid) {
        victim->faceTowards(*curGrid);
    }
    faceTowards(*targetGrid);
    if (!curGrid || !GridsCtrl::Instance) {
        return;
    }
    const char* trigger = nullptr;
    switch (GridsCtrl::Instance->getGrabHeadDir(*curGrid, *targetGrid)) {
    case mDirection::right:
        trigger = "grabHead_right";
        break;
    case mDirection::left:
        trigger = "grabHead_left";
        break;
    case mDirection::forward:
        trigger = "grabHead_forward";
        break;
    default:
        return; // no wall to slam into: the damage stands, without a show
    }
    animState(trigger);
    if (victim) {
        // No attacker is passed, so the reaction aims no blow at the ragdoll.
        victim->beHitAnim(trigger, nullptr);
    }
}

void Player::slip(Grid* targetGrid) {
    // The clip is chosen relative to the way the body faces, so a slip to the side keeps the
    // fighter's facing. Only a direction near none of the four sides turns it first and then uses
    // the forward clip.
    switch (getDirection(*targetGrid)) {
    case mDirection::forward:
        animState("slip_forward");
        break;
    case mDirection::back:
        animState("slip_back");
        break;
    case mDirection::left:
        animState("slip_left");
        break;
    case mDirection::right:
        animState("slip_right");
        break;
    case mDirection::other:
        faceTowards(*targetGrid);
        animState("slip_forward");
        break;
    case mDirection::none:
        break;
    }
    travel(targetGrid, 0.6f, "move");
}

void Player::travel(Grid* targetGrid, float seconds, const char* sound) {
    engine::tween::move(*transform(), positionOf(*targetGrid), seconds);
    // The cell changes hands when the tween starts, not when it ends, so the board already counts
    // the fighter at its destination while the body is still on its way.
    updateGrid(targetGrid);
    playSound(sound);
}

void Player::followUpCutScene(const Card& card, const Player& victim) {
    if (!TimeLineCtrl::instance) {
        return;
    }
    // A win takes precedence over the hit cut-scene, and the two are not played together.
    if (GameCtrl::Instance && GameCtrl::Instance->isWin()) {
        TimeLineCtrl::instance->Play({"Slow", "EndGame_WIN"});
        return;
    }
    // A slip into a fighter that still has hit points gets no hit cut-scene; one that leaves it at
    // 0 does.
    if (card.card == CardEnum::Slip && victim.hp > 0) {
        return;
    }
    TimeLineCtrl::instance->Play1("Hit", card);
}

void Player::strike(const std::string& trigger, Player* victim) {
    animState(trigger);
    if (victim) {
        victim->beHitAnim(trigger, this);
    }
}

void Player::faceTowards(const Grid& target) {
    engine::Vector3 toTarget = positionOf(target) - transform()->position();
    toTarget.y = 0.0f; // cells and fighters share the floor: a turn about the vertical axis only
    // When the target lies straight above, below or at the fighter's own position there is no
    // direction to look in, and the rotation stays as it is.
    if (toTarget.sqrMagnitude() > 1e-12f) {
        transform()->setRotation(engine::Quaternion::lookRotation(toTarget, engine::Vector3::up()));
    }
}

mDirection Player::getDirection(const Grid& target) const {
    if (!curGrid) {
        return mDirection::other;
    }
    // Measured from the centre of the cell, not from the body, so a body still in a tween does not
    // skew the angle.
    engine::Vector3 toTarget = positionOf(target) - positionOf(*curGrid);
    const engine::Transform& body = *transform();
    const std::pair<engine::Vector3, mDirection> sides[] = {
        {body.forward(), mDirection::forward},
        {-body.forward(), mDirection::back},
        {body.right(), mDirection::right},
        {-body.right(), mDirection::left},
    };
    for (const auto& [side, direction] : sides) {
        // A side matches within 10 degrees: a cell 8 degrees off the right axis is right, one at
        // 30 degrees is other. The sides are 90 degrees apart, so two cannot match and their order
        // does not matter.
        if (engine::Vector3::angle(toTarget, side) <= 10.0f) {
            return direction;
        }
    }
    return mDirection::other;
}

void Player::perFrontKick(Grid* targetGrid) {
    if (knockBack(targetGrid, frontKickGrid, true)) {
        // The landing waits in frontKickGrid until Front_Kick1 reads it. The field holds one cell,
        // so another kick by this fighter replaces it; pushes keep theirs in pushGrid.
        startRoutine(afterDelay(0.15f, targetGrid, false));
    }
}

void Player::perPush(Grid* targetGrid) {
    if (knockBack(targetGrid, pushGrid, false)) {
        startRoutine(afterDelay(0.15f, targetGrid, true));
    }
}

void Player::Front_Kick1(Grid* targetGrid) {
    applyKnockBack(targetGrid, frontKickGrid);
}

void Player::Push1(Grid* targetGrid) {
    applyKnockBack(targetGrid, pushGrid);
}

bool Player::knockBack(Grid* targetGrid, engine::Ref<Grid>& landing, bool twoStepsAllowed) {
    outside = false;
    // Cleared first, so that a blow with no open landing cannot reuse the cell of an earlier one.
    landing.reset();
    Player* victim = fighterOn(targetGrid);
    if (!victim) {
        return false;
    }
    // Out of line nobody is moved, but the blow is still followed through.
    std::vector<Grid*> options = knockBackLandings(*targetGrid, twoStepsAllowed);
    if (options.size() == 2) {
        // A roll of 1 takes the nearer cell, any other roll the farther one.
        landing = engine::Random::range(1, 3) == 1 ? options[0] : options[1];
    } else if (options.size() == 1) {
        landing = options[0];
    }
    if (landing && landing->gridTypee == GridType::door) {
        victim->outSideDoor(); // counted as beaten at once, before it even slides out
    }
    return true;
}

std::vector<Grid*> Player::knockBackLandings(const Grid& target, bool twoStepsAllowed) const {
    const Grid* own = curGrid.get();
    if (!own || !GridsCtrl::Instance || (own->x != target.x && own->y != target.y)) {
        return {};
    }
    // The direction is cut down to one step, whatever the distance. With the attacker at (2, 3)
    // and the target at (2, 4), dx is 0 and dy is 1, so near is (2, 5) and far is (2, 6).
    int dx = sign(target.x - own->x);
    int dy = sign(target.y - own->y);
    Grid* near = GridsCtrl::Instance->GetGrid(target.x + dx, target.y + dy);
    Grid* far = GridsCtrl::Instance->GetGrid(target.x + 2 * dx, target.y + 2 * dy);
    // The far cell counts only when the near one is open too, so nobody is knocked over an
    // obstacle.
    if (twoStepsAllowed && far && isOpen(near) && isOpen(far)) {
        return {near, far};
    }
    if (isOpen(near)) {
        return {near};
    }
    return {};
}

engine::Routine Player::afterDelay(float delay, engine::Ref<Grid> targetGrid, bool push) {
    co_await engine::wait(delay);
    if (!targetGrid) {
        co_return;
    }
    if (push) {
        Push1(targetGrid.get());
    } else {
        Front_Kick1(targetGrid.get());
    }
}

void Player::applyKnockBack(Grid* targetGrid, const engine::Ref<Grid>& landing) {
    // The victim is looked up again after the wait. If it has left the cell or was taken off the
    // board meanwhile, nothing slides.
    Player* victim = fighterOn(targetGrid);
    if (!victim || !landing) {
        return;
    }
    engine::tween::move(*victim->transform(), positionOf(*landing), 0.2f);
    // Through a door the victim is removed, with the same 0.2 seconds as its slide. It is not
    // registered on the door cell, since updateGrid would overwrite the door type with a
    // fighter's.
    if (landing->gridTypee == GridType::door) {
        if (GameCtrl::Instance) {
            GameCtrl::Instance->removeEnemy(victim, 0.2f, 30.0f);
        }
    } else {
        victim->updateGrid(landing.get());
    }
}
