#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"
#include "strike/Kelvane4/MoveTables.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Animator;
class GameObject;
class RagdollUtility;
class Rigidbody;
class Transform;
} // namespace engine

namespace Kelvane4 {

enum class PlayerState : std::int32_t { None = 0, Idle = 1, Attack = 2, Run = 3 };

// The direction an arrow sweeps in: `left` turns its angle down, `right` up.
enum class rotateDir : std::int32_t { none = 0, left = 1, right = 2 };

// The fighter of the strike game, the striker (`ai` false) and every enemy alike. The striker
// owns the sweeping aiming arrow, the lunge (front kick, dash, head grab), the automatic search
// for an enemy within reach and the run; every fighter plays attacks with their hit-stop, reacts
// to blows (knock-back, blood, sound), dies, and is put back at its start pose for the replay.
// Enemies only attack, react and die.
//
// The variants' fighters derive from this one and replace what their rules change: the timings
// of `moves()`, the per-frame step, the run and the hooks below.
class Player : public engine::Component {
public:
    int id = 0;
    int hp = 0;
    int maxhp = 0;
    int defense = 0;
    int attack = 0;
    bool ai = false;
    int maxAngle = 60;
    int minAngle = -60;
    int attackAngleOffset = 15;
    float rotateSpeed = 1.0f; // degrees per frame of the sweep
    bool arrowRotate = false;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::RagdollUtility> ragdollUtility;
    engine::Ref<engine::GameObject> arrowPoint;
    engine::Ref<engine::GameObject> entityGo;
    float runSpeed = 1.0f; // units per second of scaled time
    bool run = false;
    engine::Vector3 runDir;
    float arrowRotateDistance = 3.0f;
    float attackDistance = 1.0f;
    engine::Ref<engine::Transform> hipT;
    engine::Vector3 birthPos;
    engine::Quaternion birthRotate;
    engine::Ref<engine::Rigidbody> rigid;
    PlayerState curPlayerState = PlayerState::Idle;
    rotateDir dir = rotateDir::none;
    bool isSearch = false;
    std::vector<engine::Ref<Player>> tempSearchTargets;
    engine::RoutineHandle IEnumfinishAction;
    engine::RoutineHandle IEnumRun;

    void start() override;
    void update() override;

    // Hit points; nothing in the strike game calls these.
    void initInfo(int id, int hp, int defense, int attack, bool ai);
    void setHp(int value);
    void addHp(int value);
    void reduceHp(int value);

    // The striker's arrow.
    void showArrow();
    void hideArrow();
    void StartArrowAnim();
    void StopArrowAnim(bool isUpdateRotate);
    // Degrees folded into (-180, 180].
    static float angleConvert(float angle);
    float getCurArrowAngle() const;

    // Moves.
    void playerAction(Player* targetPlayer, engine::Vector3 direction);
    void Anim(const std::string& name, Player* targetPlayer, engine::Vector3 targetPos);
    void animState(const std::string& trigger);
    // Where a dash at the target ends: 1 unit short of it, on the way from here.
    engine::Vector3 pointShortOf(const Player& target) const;
    engine::Vector3 position() const;

    // Search and run.
    void StartSearchTarget();
    void StopSearchTarget();
    void searchTarget();
    void StartRun();
    virtual void StopRun();

    // Being hit and dying.
    void beHitAnim(const std::string& otherAnim, Player* attackPlayer);
    void checkHp(float delayTime);
    void died(float animTime, float destroyTime);

    // Back to the start pose, for the replay.
    void recordInitState();

    engine::Routine arrowRotateAnim();
    engine::Routine playerActionFinish(float time);
    engine::Routine playerActionFinish1(float time);
    engine::Routine hitTimeScale(float delayTime);
    engine::Routine waitToAnimHit(std::string otherAnim, engine::Ref<Player> attackPlayer, float time);
    engine::Routine playBloodSFX(engine::Ref<Player> attakcPlayer, float time);
    engine::Routine waitToDied(float animTime, float destroyTime);
    engine::Routine delayRun(float time);

protected:
    // The variant's attack and reaction timings.
    virtual const MoveTables& moves() const;
    // As any attack, dash or not, begins: the fight speeds up to 0.5 and the fighter is busy.
    virtual void attackBegins();
    // The time scale the striker's own arrow sets as it starts (0.05) and stops (0.5).
    virtual void arrowSweepSpeed(float scaler);
    // After the finishing wait of a tap strike: the fighter is no longer busy.
    virtual void strikeFinished();
    // Once the striker has turned to its next target after a tap strike: in the run mode the
    // HUD arrow goes and the run resumes, in the arrow mode the striker's own arrow sweeps again.
    virtual void carryOnAfterStrike();
    virtual void runOn();
    // The replay's reset also stops the ragdoll carrying its last velocity into the next fall.
    virtual bool resetClearsCarryOver() const;
    // The lunge at a target farther than a unit: here a 0.2 s dash to 1 unit short of it, and on
    // arrival the front kick, or the head grab for an enemy numbered 2.
    virtual void dashAt(Player& target);

    // What every variant's start-up does: the scene's parts are checked, the body follows scaled
    // time, and the start pose is kept.
    void setUp();
    // A, read by every fighter every frame, switches its ragdoll on; R switches it off.
    void developerKeys();

private:
    // The lunge's first step: the arrow of the current mode goes.
    void hideLungeArrow();
    // A 0.2 s dash of 2 units along `direction`, after which the nearest enemy throws its knife.
    void dashIntoEmptySpace(engine::Vector3 direction);
    void finishDash(Player& target);
    void playHitSound(float after);

    engine::RoutineHandle arrowRoutine_;
};

// The nearest of `fighters` to `from` by straight-line distance; the earliest of equally near
// ones. Null when there is none.
Player* nearestTo(const std::vector<engine::Ref<Player>>& fighters, engine::Vector3 from);

// The turn, in degrees, of one sweep step of an arrow at `angle` between `minAngle` and
// `maxAngle`: within 1 degree of an end it turns back (and `dir` says which way it now goes),
// elsewhere it goes on the way `dir` says.
float sweepStep(float angle, int minAngle, int maxAngle, float step, rotateDir& dir);

} // namespace Kelvane4
