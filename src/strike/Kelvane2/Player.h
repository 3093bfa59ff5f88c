#pragma once

#include "strike/Kelvane4/Player.h"

namespace Kelvane2 {

// The fighter of variant 2, which is Kelvane4's except that it has no state: the striker runs
// straight at its target, slowing as it nears; within `arrowRotateDistance` the arrow of the
// scene's arrow type sweeps, and a striker that comes within the target's reach untouched stops
// and takes its knife. The lunge is a dash-and-kick played at once, and the attacks and reactions
// have their own timings. There is no automatic search and nothing slows the fight as an attack
// begins.
class Player : public Kelvane4::Player {
public:
    void start() override;
    void update() override;

    void StartRun(engine::Vector3 dir);
    void StopRun() override;

protected:
    const Kelvane4::MoveTables& moves() const override;
    // The dashing kick played at once, with the dash to 1 unit short of the target.
    void dashAt(Kelvane4::Player& target) override;
    void attackBegins() override {}
    void strikeFinished() override {}
    // The run resumes towards the target just chosen.
    void runOn() override;
    bool resetClearsCarryOver() const override { return false; }

private:
    void runTowards(Kelvane4::Player& target);
};

// The attacks and reactions of the variants without state.
const Kelvane4::MoveTables& kelvane2Moves();

} // namespace Kelvane2
