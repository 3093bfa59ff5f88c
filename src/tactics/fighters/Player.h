#pragma once

#include "engine/math/Vector3.h"
#include "engine/reactive/Observable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/time/Routine.h"
#include "tactics/board/GridsCtrl.h"
#include "tactics/cards/Card.h"
#include "tactics/fighters/CardOutcome.h"

#include <string>

namespace engine {
class Animator;
class Image;
class RagdollUtility;
class Text;
} // namespace engine

// A fighter of the tactics game, the user's and every enemy alike (`ai` tells them apart): hit
// points and their bar, momentum, the cell it stands on, its animation, the card moves it plays
// and its reactions to blows.
class Player : public engine::Component {
public:
    engine::Ref<Grid> curGrid;
    int id = 0;
    int hp = 0;
    int maxhp = 0;
    int defense = 0;
    int attack = 0;
    bool ai = false;
    engine::Ref<engine::Transform> hpRoot;
    engine::Ref<engine::Image> hpImg;
    engine::Ref<engine::Text> hpText;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::RagdollUtility> ragdollUtility;
    bool invincible = false;
    engine::Observable<int> curAP{0};
    engine::Ref<Grid> frontKickGrid;
    bool outside = false;
    engine::Ref<Grid> pushGrid;

    void start() override;
    void lateUpdate() override;

    // Fighter state.
    void initInfo(int id, int hp, int defense, int attack, bool ai);
    void initGrid(Grid* grid);
    Grid* getGrid() const { return curGrid.get(); }
    void updateGrid(Grid* targetGrid);
    void setHp(int value);
    void addHp(int value);
    void reduceHp(int value);
    // The hit points `value` of damage or of healing would leave, from `from` (the fighter's own
    // hit points by default): what reduceHp and addHp set, and what a preview shows.
    int hpAfterDamage(int value) const { return hpAfterDamage(value, hp); }
    int hpAfterDamage(int value, int from) const;
    int hpAfterHealing(int value) const { return hpAfterHealing(value, hp); }
    int hpAfterHealing(int value, int from) const;
    void updateHpUI();
    void showHp();
    void hideHp();
    void SetCurAP(int value) { curAP.set(value); }
    void addCurAP(int value) { curAP.set(curAP.value() + value); }
    void CostCurAP(int value);
    bool enoughAP(int value) const { return curAP.value() >= value; }
    void animState(const std::string& trigger);
    void died(float animTime, float destroyTime);
    engine::Routine waitToDied(float animTime, float destroyTime);
    void outSideDoor() { outside = true; }

    // Card moves.
    void cardResponse(CardRef card, Grid* targetGrid);
    mDirection getDirection(const Grid& target) const;
    // Turns about the vertical axis until the forward direction points at the cell.
    void faceTowards(const Grid& target);
    void perFrontKick(Grid* targetGrid);
    void Front_Kick1(Grid* targetGrid);
    void perPush(Grid* targetGrid);
    void Push1(Grid* targetGrid);
    // What playing `card` on each of `cells` in turn would do, by the rules above; nothing is
    // played and nothing drawn.
    CardOutcome previewCard(const Card& card, const GridList& cells);
    // The fighter on a cell, if any; the one a blow on the cell hurts (a fighter's own cell only).
    static Player* fighterOn(const Grid* cell);
    static Player* hurtOn(const Grid& cell);
    // The cell halfway to `target` a jump kick lands on; null when there is none.
    Grid* jumpKickLanding(const Grid& target) const;
    // Where playing `card` on `target` takes this fighter; null when it stays.
    Grid* travelDestination(const Card& card, Grid& target) const;
    // The cells a kick or push on `target` could knock its victim onto: the one beyond it, or the
    // two beyond it when two steps are allowed and both are open; none when nothing is open or
    // the target is out of line.
    std::vector<Grid*> knockBackLandings(const Grid& target, bool twoStepsAllowed) const;

    // Hit reactions.
    void beHitAnim(const std::string& otherAnim, Player* attackPlayer);
    engine::Routine waitToAnimHit(std::string otherAnim, float time);
    engine::Routine playBloodSFX(engine::Ref<Player> attakcPlayer, float time);
    engine::Routine waitToPlayGrabHeadAudio(float time);
    void checkHp(float delayTime);

private:
    void dealDamage(const Card& card, Grid& targetGrid);
    // False when the move ends there, with no cut-scene to follow.
    bool playCard(const Card& card, Grid* targetGrid, Player* victim);
    bool jumpKick(Grid* targetGrid, Player* victim);
    void grabHead(Grid* targetGrid, Player* victim);
    void slip(Grid* targetGrid);
    void travel(Grid* targetGrid, float seconds, const char* sound);
    void followUpCutScene(const Card& card, const Player& victim);
    void strike(const std::string& trigger, Player* victim);
    // False when the target cell holds no fighter, so nothing is to be applied later.
    bool knockBack(Grid* targetGrid, engine::Ref<Grid>& landing, bool twoStepsAllowed);
    void applyKnockBack(Grid* targetGrid, const engine::Ref<Grid>& landing);
    engine::Routine refreshHpAfter(engine::Ref<Player> victim, float delay);
    engine::Routine afterDelay(float delay, engine::Ref<Grid> targetGrid, bool push);
};
