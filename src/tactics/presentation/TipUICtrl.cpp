// Placeholder definitions: replaced by the real implementation.
#include "tactics/presentation/TipUICtrl.h"

void TipUICtrl::awake() {}
void TipUICtrl::show(const std::string&) {}
void TipUICtrl::hide() {}
engine::Routine TipUICtrl::showForAWhile() { co_return; }
