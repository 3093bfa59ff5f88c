#pragma once

#include <cstdint>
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

// The computer plays the game of the scene the run started in, from now on and across scene
// loads (the headless demo and --autoplay): the throwing game in "Game5", else the tactics game.
void startAutoPlayer(std::string_view firstSceneOfRun);
// One line about a headless run of `frames` frames that started in that scene: for the tactics
// game the level reached, the levels played and the coins; for the throwing game its rounds.
std::string demoSummary(std::string_view firstSceneOfRun, std::int64_t frames);

} // namespace scenes
