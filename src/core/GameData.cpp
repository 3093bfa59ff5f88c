#include "core/GameData.h"

#include "core/PersistentInstance.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Log.h"
#include "engine/storage/SaveStore.h"

#include <string>

using engine::SaveStore;

namespace {
constexpr const char* CoinKey = "Coin";
constexpr const char* SceneLevelKey = "SceneLevel";
constexpr int DefaultCoin = 500;
constexpr int DefaultSceneLevel = 1;

// The saved value when there is one and it is at least `lowest`, else the default (a value the
// game never writes, said once; the store keeps it until the next change).
int savedOrDefault(const char* key, int lowest, int fallback) {
    if (!SaveStore::hasKey(key)) {
        return fallback;
    }
    int saved = SaveStore::getInt(key);
    if (saved < lowest) {
        engine::Diagnostics::warning("the saved \"" + std::string(key) + "\" is " + std::to_string(saved) +
                                     ", below " + std::to_string(lowest) + "; starting from " +
                                     std::to_string(fallback) + " and keeping the store file");
        return fallback;
    }
    return saved;
}
} // namespace

GameData* GameData::Instance() { return persistentInstance(instance, "GameData"); }

void GameData::init() {
    // Defaults are not written: a key is first stored by the first change of its value.
    Coin.set(savedOrDefault(CoinKey, 0, DefaultCoin));
    SceneLevel.set(savedOrDefault(SceneLevelKey, 1, DefaultSceneLevel));
}

void GameData::SetCoin(int value) {
    Coin.set(value);
    SaveStore::setInt(CoinKey, Coin.value());
}

void GameData::AddCoin(int value) { SetCoin(engine::Mathf::saturatingAdd(Coin.value(), value)); }

bool GameData::CostCoin(int value) {
    if (Coin.value() < value) {
        return false;
    }
    SetCoin(engine::Mathf::saturatingSubtract(Coin.value(), value));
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
