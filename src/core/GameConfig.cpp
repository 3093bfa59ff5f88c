/*
 * Fetches the level configuration on first request, keeps it in a static pointer for later
 * lookups, and searches its records in order for a level number. A load that yields nothing is
 * tried again at the next request.
 */
#include "core/GameConfig.h"

#include "engine/scene/Resources.h"

#include <charconv>

namespace {

int parseLevel(const std::string& text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed: "12a", " 3", an empty text and a number too large for int
    // all throw.
    if (error != std::errc{} || end != text.data() + text.size() || text.empty()) {
        throw FormatError("level \"" + text + "\" is not a decimal integer");
    }
    return value;
}

} // namespace

std::shared_ptr<GameConfig> GameConfData::gameData() {
    if (!_gameData) {
        _gameData = engine::Resources::load<GameConfig>("GameData");
    }
    return _gameData;
}

std::optional<SceneLevelData> GameConfData::getSceneLevelData(int level) {
    std::shared_ptr<GameConfig> config = gameData();
    if (!config) {
        return std::nullopt;
    }
    for (const SceneLevelData& record : config->_SceneLevelData) {
        if (parseLevel(record.level) == level) {
            return record;
        }
    }
    return std::nullopt;
}
