#pragma once

namespace engine {
class Button;
class Text;
class Toggle;
} // namespace engine

namespace scenes::toolsDemo {

struct ToolsDemoWidgets {
    engine::Text* status = nullptr;
    engine::Button* curveDemo = nullptr;
    engine::Button* recorderDemo = nullptr;
    engine::Toggle* uiCompatibility = nullptr;
};

// The key help, a pale backing for the frame-rate readout in the top-left corner, the status
// line, and a panel with the buttons that load the other demos and the gestures' UI switch.
ToolsDemoWidgets buildToolsDemoOverlay();

} // namespace scenes::toolsDemo
