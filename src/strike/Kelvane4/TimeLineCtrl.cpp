/*
 * Publishes the instance, then immediately plays "StartGame" from awake.
 */
#include "strike/Kelvane4/TimeLineCtrl.h"

namespace Kelvane4 {

void TimeLineCtrl::awake() {
    instance = this;
    Play({"StartGame"});
}

} // namespace Kelvane4
