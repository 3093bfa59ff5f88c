// Placeholder definitions: replaced by the real implementation.
#include "tactics/cards/CardsCtrl.h"

void CardsCtrl::awake() {}
void CardsCtrl::start() {}
void CardsCtrl::initCards() {}
std::vector<CardRef> CardsCtrl::randomSortList(std::vector<CardRef>&) { return {}; }
void CardsCtrl::sendCard(int) {}
void CardsCtrl::usedCardsToRemainCards() {}
void CardsCtrl::addCurCardUI(const CardRef&) {}
void CardsCtrl::sendCardAnim() {}
void CardsCtrl::usedCard(CardGo*) {}
void CardsCtrl::removeAllCurCard() {}
std::shared_ptr<engine::Sprite> CardsCtrl::getCardIcon(std::string_view) const { return {}; }
void CardsCtrl::selectCardGo(CardGo*) {}
void CardsCtrl::endSelectCardGo(CardGo*) {}
void CardsCtrl::showCurCards() {}
void CardsCtrl::hideCurCards() {}
engine::Routine CardsCtrl::sendCardAnimIE() { co_return; }
void CardsCtrl::writePileCounts() {}
std::vector<CardGo*> CardsCtrl::handWidgets() const { return {}; }
