#pragma once

#include "strike/Kelvane2/Classes.h"
#include "strike/Kelvane3/GameCtrl.h"
#include "strike/Kelvane3/Player.h"

// Every class of variant 3: its own controller and fighter, and for the rest variant 2's classes
// (its replay and camera, and the HUD, result screen, cut-scenes and services every variant
// shares): a name variant 3 does not declare itself is variant 2's.
namespace Kelvane3 {

using namespace Kelvane2;

} // namespace Kelvane3
