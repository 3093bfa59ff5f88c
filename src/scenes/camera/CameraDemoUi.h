#pragma once

class CameraControlDebugUI;
class PlayerCameraControl;

namespace engine {
class Text;
}

namespace scenes::cameraDemo {

// The labels of the demo: which keys do what, a status line and a banner for the text fade.
struct DemoLabels {
    engine::Text* status = nullptr;
    engine::Text* banner = nullptr;
};

// A screen canvas with the key help at the top-left, the banner in the middle, the status line
// at the bottom-left and the camera's tuning panel at the right.
DemoLabels buildOverlay(PlayerCameraControl& camera);

} // namespace scenes::cameraDemo
