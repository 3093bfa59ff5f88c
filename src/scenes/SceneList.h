#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class ResourceStore;
class SceneCatalog;
} // namespace engine

// Every scene of the game, built as data, and the resources they name.
namespace scenes {

// The scene brawl starts in.
std::string_view firstScene();
void addScenes(engine::SceneCatalog& catalog);
void addResources(engine::ResourceStore& resources);

// The computer plays from now on, across scene loads (the headless demo and --autoplay); a demo
// scene on screen plays its own tour of timed input instead.
void startAutoPlayer();
// The line a demo scene on screen reports about a headless run of `frames` frames, if it has one.
std::optional<std::string> sceneReport(std::int64_t frames);
// How a demo run of `frames` frames went, a few lines: each level played, whether it was won or
// lost, in how many turns and with how many hit points left, then the level reached and the coins.
std::string demoSummary(std::int64_t frames);

} // namespace scenes
