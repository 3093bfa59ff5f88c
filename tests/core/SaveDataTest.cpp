/*
 * Checks how GameData keeps coins and the scene level across runs, and how GameConfData looks up
 * level records. The fixture owns a temporary data directory and a runtime built on it; start()
 * replaces the runtime while the directory stays, so values read afterwards come from the save.
 * Some tests also look into SaveStore directly. The record tests clear a static configuration
 * pointer instead of restarting.
 */
#include "core/GameConfig.h"
#include "core/GameData.h"
#include "engine/Runtime.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneCatalog.h"
#include "engine/scene/SceneSystem.h"
#include "engine/storage/SaveStore.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <string>

namespace {

// Runs of the application one after another, sharing one data directory.
class SaveData : public ::testing::Test {
protected:
    // The process id keeps test processes that run side by side apart. Leftovers are removed
    // first, since an id can be reused and a first start must find no save.
    SaveData() : dir_(std::filesystem::temp_directory_path() / ("brawl-savedata-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        start();
    }
    ~SaveData() override {
        // The runtime has to go before its directory, or it could still be using files there while
        // they are removed.
        runtime_.reset();
        std::filesystem::remove_all(dir_);
    }

    void start() {
        // Destroys the old runtime before the new one is built; the assignment below alone would
        // construct the new one while the old one was still alive.
        runtime_.reset();
        engine::RuntimeOptions options;
        options.dataDirectory = dir_;
        runtime_ = std::make_unique<engine::Runtime>(std::move(options));
        runtime_->catalog().add("Empty", [] {});
        runtime_->scenes().load("Empty");
    }

    std::filesystem::path dir_;
    std::unique_ptr<engine::Runtime> runtime_;
};

} // namespace

TEST_F(SaveData, AFirstStartUsesTheDefaultsWithoutWritingThem) {
    EXPECT_EQ(GameData::Instance()->GetCoin(), 500);
    EXPECT_EQ(GameData::Instance()->GetSceneLevel(), 1);
    EXPECT_FALSE(engine::SaveStore::hasKey("Coin"));
    EXPECT_FALSE(engine::SaveStore::hasKey("SceneLevel"));
}

TEST_F(SaveData, SpendingNeedsEnoughCoins) {
    GameData* data = GameData::Instance();
    EXPECT_TRUE(data->CostCoin(500));
    EXPECT_EQ(data->GetCoin(), 0);
    EXPECT_FALSE(data->CostCoin(501));
    EXPECT_EQ(data->GetCoin(), 0);
    // The fallback of -1 would show if the key were missing, so 0 means that the balance was
    // really stored.
    EXPECT_EQ(engine::SaveStore::getInt("Coin", -1), 0);
}

TEST_F(SaveData, TheLevelAndCoinsSurviveARestart) {
    GameData::Instance()->SetSceneLevel(3);
    // A negative amount is accepted and subtracts: 500 - 20 = 480.
    GameData::Instance()->AddCoin(-20);
    start();
    EXPECT_EQ(GameData::Instance()->GetSceneLevel(), 3);
    EXPECT_EQ(GameData::Instance()->GetCoin(), 480);
}

// A value the game never writes is not played with: the default is used and the store keeps it.
TEST_F(SaveData, ASavedValueBelowItsRangeGivesTheDefaultWithOneLine) {
    const struct {
        const char* key;
        int saved;
        int used;
    } cases[] = {
        {"Coin", -1, 500},       {"Coin", 0, 0},       {"Coin", std::numeric_limits<int>::min(), 500},
        {"SceneLevel", 0, 1},    {"SceneLevel", 1, 1}, {"SceneLevel", 2, 2},
        {"SceneLevel", -7, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.saved));
        engine::SaveStore::setInt(c.key, c.saved);
        // Captured across both the restart and the first read, so the line is counted whichever of
        // them prints it.
        testing::internal::CaptureStderr();
        start();
        const int used = std::string(c.key) == "Coin" ? GameData::Instance()->GetCoin()
                                                       : GameData::Instance()->GetSceneLevel();
        std::string printed = testing::internal::GetCapturedStderr();
        EXPECT_EQ(used, c.used);
        // One newline stands for one report: -1 coins are replaced by 500 and give one line, while
        // 0 coins are a valid balance and give none.
        EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), c.used == c.saved ? 0 : 1) << printed;
        EXPECT_EQ(engine::SaveStore::getInt(c.key), c.saved);
        // Left in place, a bad value could add its own line to the count of a later row.
        engine::SaveStore::deleteKey(c.key);
    }
}

TEST_F(SaveData, CoinsStopAtTheLargestNumberInsteadOfOverflowing) {
    constexpr int Max = std::numeric_limits<int>::max();
    GameData* data = GameData::Instance();
    data->SetCoin(Max - 5);
    data->AddCoin(5);
    EXPECT_EQ(data->GetCoin(), Max);
    // Max - 5 + 5 still fits; one more would overflow an int, so the balance is held at Max.
    data->AddCoin(1);
    EXPECT_EQ(data->GetCoin(), Max);
    // A negative cost succeeds and would add 10 coins, so it meets the same ceiling.
    EXPECT_TRUE(data->CostCoin(-10));
    EXPECT_EQ(data->GetCoin(), Max);
    EXPECT_TRUE(data->CostCoin(Max));
    EXPECT_EQ(data->GetCoin(), 0);
    start();
    EXPECT_EQ(GameData::Instance()->GetCoin(), 0);
}

TEST_F(SaveData, ClearingKeepsTheValuesInMemoryUntilTheNextStart) {
    GameData::Instance()->AddCoin(100);
    GameData::Instance()->clearAllSaveDate();
    // Only the store is cleared: the loaded object still holds 500 + 100 = 600, and the next run
    // finds no coins and starts from 500.
    EXPECT_EQ(GameData::Instance()->GetCoin(), 600);
    start();
    EXPECT_EQ(GameData::Instance()->GetCoin(), 500);
}

TEST_F(SaveData, CoinSubscribersHearTheCurrentValueThenEveryChange) {
    std::vector<int> heard;
    engine::Subscription subscription = GameData::Instance()->Coin.subscribe([&](const int& v) { heard.push_back(v); });
    GameData::Instance()->AddCoin(10);
    GameData::Instance()->AddCoin(0);
    // Subscribing delivers 500 at once and adding 10 delivers 510; adding 0 delivers nothing,
    // because the value stays the same.
    EXPECT_THAT(heard, testing::ElementsAre(500, 510));
    EXPECT_EQ(engine::SaveStore::getInt("Coin"), 510); // written even when unchanged
}

TEST_F(SaveData, LevelRecordsAreFoundByNumberInOrder) {
    auto config = std::make_shared<GameConfig>();
    // Level numbers are text here. The repeated 2 shows that the first match wins, and the
    // unreadable "x" stands after 1 and 2, so only a search that goes past them meets it.
    config->_SceneLevelData = {{"1", "a"}, {"2", "first"}, {"2", "second"}, {"x", "broken"}, {"5", "late"}};
    runtime_->resources().addAsset<GameConfig>("GameData", config);
    // Cleared so that the lookup takes the configuration added above and not one held from before;
    // cleared again at the end so that later tests do not see this one.
    GameConfData::_gameData = nullptr;
    EXPECT_EQ(GameConfData::getSceneLevelData(2)->user, "first");
    EXPECT_EQ(GameConfData::getSceneLevelData(1)->user, "a");
    EXPECT_THROW(GameConfData::getSceneLevelData(5), FormatError); // the walk reaches "x" first
    GameConfData::_gameData = nullptr;
}

TEST_F(SaveData, WithoutTheConfigurationNoRecordIsFound) {
    GameConfData::_gameData = nullptr;
    EXPECT_FALSE(GameConfData::getSceneLevelData(1).has_value());
}
