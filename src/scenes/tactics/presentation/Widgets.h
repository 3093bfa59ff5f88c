#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"
#include "scenes/SceneKit.h"

#include <memory>
#include <string>

namespace engine {
class Button;
class Image;
class Transform;
} // namespace engine

// What the tactics screens add to the shared widget builders.
namespace scenes::widgets {

// A picture that lets touches through to what lies below.
engine::Image* picture(const std::string& name, engine::Transform* parent, const WidgetSpec& place,
                       std::shared_ptr<engine::Sprite> sprite, engine::Color tint = engine::Color::white());

// A coloured button showing a picture instead of a caption.
engine::Button* iconButton(const std::string& name, engine::Transform* parent, const WidgetSpec& place,
                           engine::Color color, std::shared_ptr<engine::Sprite> icon);

} // namespace scenes::widgets
