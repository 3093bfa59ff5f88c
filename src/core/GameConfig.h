#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// One record of the level-configuration asset.
struct SceneLevelData {
    std::string level; // the level number as decimal text
    std::string user;  // carried, read by nothing
};

// The level-configuration asset, authored with the scene data and loaded by resource name.
struct GameConfig {
    std::vector<SceneLevelData> _SceneLevelData;
};

// A level text that is not a decimal 32-bit integer.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Static accessor of the configuration asset "GameData" (a resource path, unrelated to the
// GameData component).
class GameConfData {
public:
    static inline std::shared_ptr<GameConfig> _gameData;

    static std::shared_ptr<GameConfig> gameData();
    // The first record whose level text parses to `level`; throws FormatError when the walk
    // reaches a record whose text is not a decimal integer.
    static std::optional<SceneLevelData> getSceneLevelData(int level);
};
