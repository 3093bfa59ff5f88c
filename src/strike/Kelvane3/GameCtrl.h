#pragma once

#include "engine/time/Routine.h"
#include "strike/Kelvane2/GameCtrl.h"

namespace engine {
class Transform;
}

namespace Kelvane3 {

// The fight of variant 3, which is variant 2's except for its start: the striker dashes once from
// its start mark to its stand mark, and 0.3 s after it arrives its own arrow starts to sweep. No
// target is chosen until the first strike ends.
class GameCtrl : public Kelvane2::GameCtrl {
public:
    engine::Ref<engine::Transform> playerBirthTran;
    engine::Ref<engine::Transform> playerMoveToTran;

protected:
    void requireVariantParts() override;
    void startFight() override;

private:
    engine::Routine startArrowAfterDash();
};

} // namespace Kelvane3
