#pragma once

#include <string>

namespace engine {
class Transform;
class VirtualJoystick;
} // namespace engine

namespace Kelvane4 {
class GameUICtrl;
class GameoverUICtrl;
} // namespace Kelvane4

// The screens of a strike scene, the same in every variant.
namespace scenes::strike {

// The HUD under `canvas`: the fight's caption and a line of how to play it (the main HUD), the
// coin badge, the aiming arrow that floats over the target with the window it strikes in, the
// replay banner, the player's block (empty until the scene puts its controls in) and the settings
// panel's open button.
Kelvane4::GameUICtrl& buildStrikeHud(engine::Transform& canvas, const std::string& caption, const std::string& howTo);

// The on-screen stick in the bottom-left corner of the player's block.
engine::VirtualJoystick* buildJoystick(Kelvane4::GameUICtrl& hud);

// The result screen: it fades itself in; both its buttons play the fight again.
Kelvane4::GameoverUICtrl& buildStrikeResultScreen(engine::Transform& canvas);

// "FIGHT!" in the middle of the screen, shown by the opening cut-scene only.
void buildFightBanner(engine::Transform& canvas);

} // namespace scenes::strike
