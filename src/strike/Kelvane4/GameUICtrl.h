#pragma once

#include "engine/scene/Component.h"
#include "engine/time/Routine.h"
#include "presentation/MainHud.h"
#include "strike/Kelvane4/Player.h"

namespace Kelvane4 {

// The strike HUD: the coin count, the aiming arrow that floats over the current target and sweeps
// for the tap strike, and the replay banner, besides the parts every HUD has.
class GameUICtrl : public MainHud {
public:
    static inline engine::Ref<GameUICtrl> instance;

    engine::Ref<engine::GameObject> arrowRoot; // follows the current target on screen
    engine::Ref<engine::GameObject> arrowDir;  // the turning part, under arrowRoot
    engine::Ref<engine::GameObject> goldIcon;
    engine::Ref<engine::GameObject> recordUI;
    bool arrowRotate = false;
    float rotateSpeed = 1.0f; // degrees per frame
    rotateDir dir = rotateDir::none;

    void awake() override;
    void start() override;
    void update() override;

    void showArrow();
    void hideArrow();
    void StartArrowAnim(Player* targetPlayer);
    void StopArrowAnim(bool isUpdateRotate);
    static float angleConvert(float angle) { return Player::angleConvert(angle); }
    engine::Routine arrowRotateAnim();
    void showRecordUI();
    void hideRecordUI();

private:
    // The arrow stands 2 units above the fighter's feet, where the main camera sees that point.
    void placeArrowOver(const Player& fighter);
    float arrowRoll() const;

    engine::RoutineHandle arrowRoutine_;
};

} // namespace Kelvane4
