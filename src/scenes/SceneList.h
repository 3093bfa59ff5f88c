#pragma once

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

} // namespace scenes
