#pragma once

#include "strike/Kelvane4/RecordCtrl.h"

namespace Kelvane2 {

// The replay of variants 2 and 3: the striker re-enacts each blow with the dashing kick, one every
// half second; the attack sequence with the lunge is not theirs.
class RecordCtrl : public Kelvane4::RecordCtrl {
protected:
    void replayAttacks() override { attack(); }
};

} // namespace Kelvane2
