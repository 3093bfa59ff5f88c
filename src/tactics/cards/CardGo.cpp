// Placeholder definitions: replaced by the real implementation.
#include "tactics/cards/CardGo.h"

void CardGo::init(CardRef) {}
void CardGo::start() {}
void CardGo::onDestroy() {}
void CardGo::select() {}
void CardGo::unSelect() {}
void CardGo::show() {}
void CardGo::hide() {}
void CardGo::fade(float, bgAnim) {}
