#pragma once

#include "engine/math/Color.h"

#include <string>

class GameOverScreen;
class GameUICtrl;
class PreferencePanel;
class MainHud;

namespace engine {
class GameObject;
class Transform;
} // namespace engine

// The parts buildTacticsHud puts together, each under the canvas.
namespace scenes::presentation {

namespace palette {
inline constexpr engine::Color Backing{0.05f, 0.06f, 0.09f, 0.55f};
inline constexpr engine::Color Window{0.15f, 0.17f, 0.23f, 0.97f};
inline constexpr engine::Color Dim{0.0f, 0.0f, 0.0f, 0.6f};
inline constexpr engine::Color Gold{1.0f, 0.82f, 0.25f, 1.0f};
inline constexpr engine::Color Action{0.86f, 0.36f, 0.18f, 1.0f};
inline constexpr engine::Color Go{0.22f, 0.62f, 0.32f, 1.0f};
inline constexpr engine::Color Neutral{0.30f, 0.36f, 0.48f, 1.0f};
} // namespace palette

GameUICtrl& buildHudWidgets(engine::Transform& canvas);
void buildTipLine(engine::Transform& canvas);
// The settings panel of a HUD: the level buttons, the music switch, the volumes and full screen;
// `gameRows` adds a second column with a game's own settings.
using SettingsRows = void (*)(PreferencePanel& panel, engine::Transform& window);
void buildSettingsPanel(engine::Transform& canvas, MainHud& hud, SettingsRows gameRows = nullptr);
// The tactics game's pace and help: the speed, the close-ups, the end-turn question, the hints.
void tacticsSettingsRows(PreferencePanel& panel, engine::Transform& window);
void buildResultScreen(engine::Transform& canvas);

// A result screen of any game: the dim backdrop over the whole canvas, the screen's own object,
// and the widgets of `result` on it (its canvas group, the win panel with the next button
// captioned `nextLabel`, the lose panel with the restart button).
engine::GameObject* buildResultBackdrop(engine::Transform& canvas);
void buildResultWidgets(GameOverScreen& result, const std::string& nextLabel);

// Touching the widget holds the orbit camera still until the touch ends.
void stopsCameraWhileTouched(engine::GameObject& widget, MainHud& hud);

} // namespace scenes::presentation
