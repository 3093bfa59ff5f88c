#pragma once

#include "strike/Kelvane2/CameraCtrl.h"
#include "strike/Kelvane2/GameCtrl.h"
#include "strike/Kelvane2/Player.h"
#include "strike/Kelvane2/RecordCtrl.h"
#include "strike/Kelvane4/EffectCtrl.h"
#include "strike/Kelvane4/GameUICtrl.h"
#include "strike/Kelvane4/GameoverUICtrl.h"
#include "strike/Kelvane4/TimeLineCtrl.h"
#include "strike/Kelvane4/publicFun.h"
#include "feedback/MusicCtrl.h"

// Every class of variant 2: its own controller, fighter, replay and camera, and the strike game's
// HUD, result screen, cut-scenes and services, which are the same in every variant.
namespace Kelvane2 {

using Kelvane4::ArrowType;
using Kelvane4::EffectCtrl;
using Kelvane4::GameUICtrl;
using Kelvane4::GameoverUICtrl;
using Kelvane4::TimeLineCtrl;
using Kelvane4::publicFun;
using Kelvane4::rotateDir;
using MusicCtrl = ::MusicCtrl;

} // namespace Kelvane2
