#pragma once

#include "feedback/EffectCtrl.h"

namespace Kelvane4 {

// The shared effect spawner without its developer key.
class EffectCtrl : public ::EffectCtrl {
public:
    void update() override {}
};

} // namespace Kelvane4
