#pragma once

#include "engine/render/Sprite.h"

#include <memory>

// The pictures of the tactics screens, drawn by code once and shared.
namespace scenes::icons {

std::shared_ptr<engine::Sprite> coin();
std::shared_ptr<engine::Sprite> gear();
std::shared_ptr<engine::Sprite> bolt();
std::shared_ptr<engine::Sprite> cross();
std::shared_ptr<engine::Sprite> check();
std::shared_ptr<engine::Sprite> enemy();
// A plain disc, tinted by its image.
std::shared_ptr<engine::Sprite> dot();
// A ring with a pointer below it: marks a board cell.
std::shared_ptr<engine::Sprite> cellMarker();

} // namespace scenes::icons
