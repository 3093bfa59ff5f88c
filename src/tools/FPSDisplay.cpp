#include "tools/FPSDisplay.h"

#include "engine/math/Color.h"
#include "engine/platform/Application.h"
#include "engine/time/Clock.h"
#include "engine/ui/Gui.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace {

constexpr float Smoothing = 0.1f; // share of each new frame in the average
constexpr engine::Color TextColour{0.0f, 0.0f, 0.5f, 1.0f};

// "16.7 ms (60 fps)" for a frame of `seconds`: one decimal for the milliseconds, none for the
// frames per second, each rounded half away from zero.
std::string frameRateText(float seconds) {
    double milliseconds = std::round(static_cast<double>(seconds) * 10000.0) / 10.0;
    double framesPerSecond = std::round(1.0 / static_cast<double>(seconds));
    char text[64];
    std::snprintf(text, sizeof text, "%.1f ms (%.0f fps)", milliseconds, framesPerSecond);
    return text;
}

} // namespace

void FPSDisplay::update() { deltaTime += (engine::Time::unscaledDeltaTime() - deltaTime) * Smoothing; }

void FPSDisplay::lateUpdate() {
    int width = engine::Screen::width();
    int height = engine::Screen::height();
    engine::GuiStyle style;
    style.alignment = engine::TextAnchor::UpperLeft;
    style.fontSize = height * 5 / 100;
    style.textColor = TextColour;
    engine::Gui::label({0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height * 2 / 100)},
                       frameRateText(deltaTime), style);
}
