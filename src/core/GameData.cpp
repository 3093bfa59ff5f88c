#include "core/GameData.h"

#include "core/PersistentInstance.h"
#include "engine/storage/SaveStore.h"

using engine::SaveStore;

namespace {
constexpr const char* CoinKey = "Coin";
constexpr const char* SceneLevelKey = "SceneLevel";
} // namespace

GameData* GameData::Instance() { return persistentInstance(instance, "GameData"); }

void GameData::init() {
    // Defaults are not written: a key is first stored by the first change of its value.
    Coin.set(SaveStore::hasKey(CoinKey) ? SaveStore::getInt(CoinKey) : 500);
    SceneLevel.set(SaveStore::hasKey(SceneLevelKey) ? SaveStore::getInt(SceneLevelKey) : 1);
}

void GameData::SetCoin(int value) {
    Coin.set(value);
    SaveStore::setInt(CoinKey, Coin.value());
}

void GameData::AddCoin(int value) { SetCoin(Coin.value() + value); }

bool GameData::CostCoin(int value) {
    if (Coin.value() < value) {
        return false;
    }
    SetCoin(Coin.value() - value);
    return true;
}

void GameData::SetSceneLevel(int value) {
    SceneLevel.set(value);
    SaveStore::setInt(SceneLevelKey, SceneLevel.value());
}

void GameData::clearAllSaveDate() {
    SaveStore::deleteKey(CoinKey);
    SaveStore::deleteKey(SceneLevelKey);
}
