#pragma once

#include "engine/reactive/Observable.h"
#include "engine/scene/Component.h"

// The player's coins and reached level: observable for the screens, and written to the save
// store at every change.
class GameData : public engine::Component {
public:
    static inline engine::Ref<GameData> instance;
    // The one instance, made on first use on an object that survives scene loads.
    static GameData* Instance();

    engine::Observable<int> Coin{500};
    engine::Observable<int> SceneLevel{1};

    void init();
    int GetCoin() const { return Coin.value(); }
    void SetCoin(int value);
    void AddCoin(int value);
    bool CostCoin(int value);
    int GetSceneLevel() const { return SceneLevel.value(); }
    void SetSceneLevel(int value);
    // Deletes the saved keys; the values in memory stay until the next start.
    void clearAllSaveDate();
};
