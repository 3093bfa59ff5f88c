#pragma once

class ThrowBullet_UIControl;

namespace engine {
class Text;
class Transform;
} // namespace engine

namespace scenes::throwing {

struct ThrowHud {
    ThrowBullet_UIControl* control = nullptr;
    engine::Text* note = nullptr; // a short line under the title, for the snapshot keys
};

// The level's canvas: the title, the hints, the row of throws left in the top-right corner, and
// the victory and failure screens, each with a restart button.
ThrowHud buildThrowHud();

} // namespace scenes::throwing
