#pragma once

#include "engine/math/Color.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
} // namespace engine

namespace scenes::tactics {

struct HpBar {
    engine::Transform* root = nullptr; // shown, hidden and turned to the camera as a whole
    engine::Image* fill = nullptr;     // filled to the fraction of hit points left
    engine::Text* text = nullptr;      // the hit points as a number, beside the bar
    engine::Text* name = nullptr;      // the fighter's name, over the bar
};

// The overhead bar of a fighter: a canvas floating above the head, 100 of its pixels to one world
// unit, with a dark backing and the fill in `fillColor`, the fighter's name over it and its hit
// points as a number beside it.
HpBar buildHpBar(engine::GameObject& fighter, engine::Color fillColor);

} // namespace scenes::tactics
