#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <vector>

namespace engine {
struct Gesture;
class VirtualJoystick;
} // namespace engine

namespace Kelvane4 {

class Player;

// Which aiming arrow gates the tap strike.
enum class ArrowType : std::int32_t { none = 0, UI = 1, Player = 2 };

// Runs one strike fight: the start sequence, the single game-speed rule every strike-game speed
// change goes through, the touch, swipe and joystick input, the tap strike, the choice of
// targets, the enemies' counter-attack, and the win and the loss.
//
// The variants' controllers derive from this one and replace the start of the fight, the input
// they listen to and the delays before the win.
class GameCtrl : public engine::Component {
public:
    static inline engine::Ref<GameCtrl> Instance;

    engine::Ref<Player> mPlayer;
    std::vector<engine::Ref<Player>> curEnemys; // scene order: the tie-break order of every choice
    std::vector<engine::Ref<Player>> enemys;    // as the fight began
    engine::Ref<Player> curTargetEnemy;
    int arrowWay = 1; // 1: the striker's own arrow mode; 2: the run mode
    ArrowType arrowType = ArrowType::UI;
    float inputRotateSpeed = 0.5f; // degrees of turn per pixel of horizontal swipe
    engine::Ref<engine::VirtualJoystick> joystick;

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    // While the replay runs the fight plays at normal speed whatever is asked.
    void setTimeScale(float scaler);

    Player* getTargetEnemy();
    Player* arrowAimEnemy(engine::Vector3 arrowDir);
    Player* arrowAimEnemy1(engine::Vector3 arrowDir);

    void touchStart(const engine::Gesture& gesture);
    void touchStart1(const engine::Gesture& gesture);
    void touchUp1(const engine::Gesture& gesture);
    void OnSwipeStartEvent(const engine::Gesture& gesture);
    void OnSwipeEvent(const engine::Gesture& gesture);
    void OnSwipeEndEvent(const engine::Gesture& gesture);
    void OnMoveStartEvent();
    void OnMoveEvent(engine::Vector2 move);
    void OnMoveEndEvent();

    void enemyAction(Player* enemy);
    void removeEnemy(Player* player, float diedAnimTime, float destroyTime);
    void removeUser(float diedAnimTime, float destroyTime);

protected:
    // Checked once as the fight starts, beyond the striker, the enemies and the scene's other
    // controllers, which every variant needs.
    virtual void requireVariantParts();
    // Step 3 of the start sequence: the arrows are hidden and the striker sets off.
    virtual void startFight();
    // Step 4: the input handlers are subscribed; and removed again as the controller goes.
    virtual void subscribeInput();
    virtual void unsubscribeInput();
    // Seconds from the last enemy's removal to the replay, or to the win screen without one.
    virtual float replayDelay(float diedAnimTime) const;
    virtual float winScreenDelay(float diedAnimTime) const;

    bool strikerBusy() const;
    // The nearest enemy inside the striker's aim cone around `arrowDir`.
    Player* nearestInCone(engine::Vector3 arrowDir) const;
    bool insideCone(const Player& enemy, engine::Vector3 arrowDir) const;
};

} // namespace Kelvane4
