#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/ui/TextAnchor.h"

#include <memory>
#include <string>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
} // namespace engine

// Small builders for the tactics screens: every widget is a rectangle placed in its parent.
namespace scenes::widgets {

// Where a rectangle sits in its parent: anchors and pivot as fractions, offset and size in pixels.
struct Place {
    engine::Vector2 anchor{0.5f, 0.5f};
    engine::Vector2 pivot{0.5f, 0.5f};
    engine::Vector2 offset;
    engine::Vector2 size{100.0f, 100.0f};
    // Stretched over the whole parent instead; the other fields are then unused.
    bool stretch = false;
};

// A rectangle stretched over the whole parent.
Place fill();

engine::GameObject* group(const std::string& name, engine::Transform& parent, const Place& place);
engine::Image* panel(const std::string& name, engine::Transform& parent, const Place& place,
                     engine::Color color, std::shared_ptr<engine::Sprite> sprite = nullptr);

struct TextStyle {
    int fontSize = 28;
    engine::Color color = engine::Color::white();
    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter;
};
engine::Text* label(const std::string& name, engine::Transform& parent, const Place& place,
                    const std::string& text, const TextStyle& style);

// A coloured button with a caption (or an icon when the caption is empty).
engine::Button* button(const std::string& name, engine::Transform& parent, const Place& place,
                       engine::Color color, const std::string& caption,
                       std::shared_ptr<engine::Sprite> icon = nullptr);

} // namespace scenes::widgets
