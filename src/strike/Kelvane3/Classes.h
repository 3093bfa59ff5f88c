#pragma once

#include "strike/Kelvane2/Classes.h"
#include "strike/Kelvane3/GameCtrl.h"
#include "strike/Kelvane3/Player.h"

// Every class of variant 3: its own controller and fighter, variant 2's replay and camera, and the
// strike game's HUD, result screen, cut-scenes and services, which are the same in every variant.
namespace Kelvane3 {

using Kelvane2::CameraCtrl;
using Kelvane2::RecordCtrl;
using Kelvane4::ArrowType;
using Kelvane4::EffectCtrl;
using Kelvane4::GameUICtrl;
using Kelvane4::GameoverUICtrl;
using Kelvane4::TimeLineCtrl;
using Kelvane4::publicFun;
using Kelvane4::rotateDir;
using MusicCtrl = ::MusicCtrl;

} // namespace Kelvane3
