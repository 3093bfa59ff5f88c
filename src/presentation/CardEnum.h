#pragma once

#include <cstdint>

// Card kinds. The tactics game's cards are made of them, and every game's cut-scenes pick the
// slow clip of a blow by the kind of card that dealt it.
enum class CardEnum : std::int32_t {
    none = 0,
    Jump_Kick = 1,
    Throwing_Knife = 2,
    Dash = 3,
    GrabHead = 4,
    Front_Kick = 5,
    Slip = 6,
    Push = 7,
    XuanFenTui = 8,
    XueYao = 9,
    AOE1 = 10,
    AOE2 = 11,
    Punch = 12,
    Move = 13,
};
