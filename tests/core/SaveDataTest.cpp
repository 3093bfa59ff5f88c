#include "core/GameConfig.h"
#include "core/GameData.h"
#include "engine/Runtime.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneCatalog.h"
#include "engine/scene/SceneSystem.h"
#include "engine/storage/SaveStore.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace {

// Runs of the application one after another, sharing one data directory.
class SaveData : public ::testing::Test {
protected:
    SaveData() : dir_(std::filesystem::temp_directory_path() / ("brawl-savedata-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        start();
    }
    ~SaveData() override {
        runtime_.reset();
        std::filesystem::remove_all(dir_);
    }

    void start() {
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
    EXPECT_EQ(engine::SaveStore::getInt("Coin", -1), 0);
}

TEST_F(SaveData, TheLevelAndCoinsSurviveARestart) {
    GameData::Instance()->SetSceneLevel(3);
    GameData::Instance()->AddCoin(-20);
    start();
    EXPECT_EQ(GameData::Instance()->GetSceneLevel(), 3);
    EXPECT_EQ(GameData::Instance()->GetCoin(), 480);
}

TEST_F(SaveData, ClearingKeepsTheValuesInMemoryUntilTheNextStart) {
    GameData::Instance()->AddCoin(100);
    GameData::Instance()->clearAllSaveDate();
    EXPECT_EQ(GameData::Instance()->GetCoin(), 600);
    start();
    EXPECT_EQ(GameData::Instance()->GetCoin(), 500);
}

TEST_F(SaveData, CoinSubscribersHearTheCurrentValueThenEveryChange) {
    std::vector<int> heard;
    engine::Subscription subscription = GameData::Instance()->Coin.subscribe([&](const int& v) { heard.push_back(v); });
    GameData::Instance()->AddCoin(10);
    GameData::Instance()->AddCoin(0);
    EXPECT_THAT(heard, testing::ElementsAre(500, 510));
    EXPECT_EQ(engine::SaveStore::getInt("Coin"), 510); // written even when unchanged
}

TEST_F(SaveData, LevelRecordsAreFoundByNumberInOrder) {
    auto config = std::make_shared<GameConfig>();
    config->_SceneLevelData = {{"1", "a"}, {"2", "first"}, {"2", "second"}, {"x", "broken"}, {"5", "late"}};
    runtime_->resources().addAsset<GameConfig>("GameData", config);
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
