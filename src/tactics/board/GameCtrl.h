#pragma once

#include "engine/reactive/Observable.h"
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

#include <cstdint>
#include <vector>

class CardGo;
class Player;

// Whose turn it is.
enum class roundEnum : std::int32_t { none = 0, player = 1, enemy = 2 };

// Runs one level of the tactics game: builds the board, places the fighters, hands the turn
// between the enemies and the player, plays the player's cards and declares the level won or lost.
class GameCtrl : public engine::Component {
public:
    static inline engine::Ref<GameCtrl> Instance;

    engine::Ref<Player> mPlayer;
    std::vector<engine::Ref<Player>> enemyList;
    std::vector<engine::Ref<Player>> curEnemyList;
    engine::Observable<roundEnum> curRound{roundEnum::none};
    int roundCount = 1;

    void awake() override;
    void start() override;
    void update() override;

    void SetCurRound(roundEnum value) { curRound.set(value); }
    engine::Routine waitToStartRound(float time);
    void playersInit1();
    void cardSelect(CardGo* cardGo);
    void cardEndSelect(CardGo* cardgo);
    void nextRound();
    void nextAiRound();
    void removeEnemy(Player* player, float diedAnimTime, float destroyTime);
    void removeUser(float diedAnimTime, float destroyTime);
    bool isWin() const;
    void AddEnemy();
    void AddEnemy(int x, int y);
    int getMaxEnemyID() const;
    void enableCameraRotate(float time);
    void disableCameraRotate(float time);

private:
    void onRound(roundEnum round);
    engine::Routine setCameraRotate(float time, bool rotate);

    engine::Subscription apSubscription_;
    engine::Subscription roundSubscription_;
};
