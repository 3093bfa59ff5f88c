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

// Points of a rectangle, as fractions of its width and height from the bottom-left corner.
constexpr engine::Vector2 TopLeft{0.0f, 1.0f};
constexpr engine::Vector2 Top{0.5f, 1.0f};
constexpr engine::Vector2 TopRight{1.0f, 1.0f};
constexpr engine::Vector2 Left{0.0f, 0.5f};
constexpr engine::Vector2 Middle{0.5f, 0.5f};
constexpr engine::Vector2 Right{1.0f, 0.5f};
constexpr engine::Vector2 BottomLeft{0.0f, 0.0f};
constexpr engine::Vector2 Bottom{0.5f, 0.0f};
constexpr engine::Vector2 BottomRight{1.0f, 0.0f};

// A widget pinned to one point of its parent's rectangle.
WidgetSpec pinned(engine::Vector2 anchor, engine::Vector2 pivot, engine::Vector2 position,
                  engine::Vector2 size);
// A widget stretched over its parent's whole rectangle.
WidgetSpec stretched();

// A picture that lets touches through to what lies below.
engine::Image* picture(const std::string& name, engine::Transform* parent, const WidgetSpec& place,
                       std::shared_ptr<engine::Sprite> sprite, engine::Color tint = engine::Color::white());

// A coloured button showing a picture instead of a caption.
engine::Button* iconButton(const std::string& name, engine::Transform* parent, const WidgetSpec& place,
                           engine::Color color, std::shared_ptr<engine::Sprite> icon);

} // namespace scenes::widgets
