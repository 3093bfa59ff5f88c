#pragma once

#include "strike/Kelvane2/Player.h"

namespace Kelvane3 {

// The fighter of variant 3, which is variant 2's except that its striker never runs: after every
// strike its own arrow sweeps again, the sweep leaves the time scale alone, and the thrown knife
// fells at once.
class Player : public Kelvane2::Player {
protected:
    const Kelvane4::MoveTables& moves() const override;
    void arrowSweepSpeed(float) override {}
    void carryOnAfterStrike() override { StartArrowAnim(); }
};

} // namespace Kelvane3
