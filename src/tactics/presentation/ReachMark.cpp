/*
 * Shows at most one of three marks each frame, chosen by the cell's state, and none when there is
 * no cell.
 */
#include "tactics/presentation/ReachMark.h"

#include "tactics/board/GridsCtrl.h"

namespace {

void setShown(const engine::Ref<engine::GameObject>& part, bool shown) {
    if (part && part->activeSelf() != shown) {
        part->setActive(shown);
    }
}

} // namespace

void ReachMark::lateUpdate() {
    const GridState state = cell ? cell->gridState : GridState::none;
    // One board-wide card type decides for every tip cell; without a board the attack frame is
    // used.
    const bool moveReach = GridsCtrl::Instance && GridsCtrl::Instance->tipCardType == CardType::move;
    setShown(moveMark, state == GridState::tip && moveReach);
    setShown(attackFrame, state == GridState::tip && !moveReach);
    setShown(targetFrame, state == GridState::operation);
}
