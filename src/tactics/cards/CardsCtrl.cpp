/*
 * Moves cards round a cycle: from the draw pile to the hand, from the hand to the discard pile
 * and, reshuffled, back to the draw pile when that runs out. The piles and the hand are plain
 * vectors, and the hand is mirrored by CardGo widgets under cardsContent. Once awake has filled
 * the draw pile, sendCard deals from its back, while usedCard and removeAllCurCard match widgets
 * to hand entries by card id. A change to a pile has to be followed by a write of its count label.
 */
#include "tactics/cards/CardsCtrl.h"

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/time/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Text.h"
#include "tactics/cards/CardGo.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// The last card of `cards` with this identity, or end.
std::vector<CardRef>::iterator findLastById(std::vector<CardRef>& cards, int cardID) {
    // A reverse iterator's base() points one past its element, hence the step back. With ids 5, 7,
    // 5 and a search for 5, base() is index 3 and the result index 2.
    auto found =
        std::find_if(cards.rbegin(), cards.rend(), [&](const CardRef& c) { return c->cardID == cardID; });
    return found == cards.rend() ? cards.end() : std::prev(found.base());
}

void writeCount(const engine::Ref<engine::Text>& label, std::size_t count) {
    if (label) {
        label->setText(std::to_string(count));
    }
}

} // namespace

void CardsCtrl::awake() {
    Instance = this;
    initCards();
}

void CardsCtrl::start() {
    showCurCards();
}

void CardsCtrl::initCards() {
    remainCards = startingDeck();
    usedCards = {};
    curCards = {};
    remainCards = randomSortList(remainCards);
    writePileCounts();
}

// Empties `cards` as it draws from it, so the caller must store the result. The target size is
// saved first because cards.size() shrinks with each erase.
std::vector<CardRef> CardsCtrl::randomSortList(std::vector<CardRef>& cards) {
    std::vector<CardRef> result;
    std::size_t n = cards.size();
    while (result.size() < n) {
        auto index = static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(cards.size())));
        result.push_back(cards[index]);
        cards.erase(cards.begin() + static_cast<std::ptrdiff_t>(index));
    }
    return result;
}

void CardsCtrl::sendCard(int num) {
    for (int dealt = 0; dealt < num; ++dealt) {
        if (remainCards.empty()) {
            if (!usedCards.empty()) {
                // With 2 cards left, 6 discarded and 5 asked for, two are dealt here, the 6 are
                // shuffled in, and the nested call deals 3. That call cannot refill again, since
                // the discard pile is now empty; if both piles are empty, fewer cards are dealt.
                usedCardsToRemainCards();
                // The refill deals the rest and starts its own animation, alongside this one.
                sendCard(num - dealt);
            }
            break;
        }
        CardRef card = remainCards.back();
        curCards.push_back(card);
        addCurCardUI(card);
        remainCards.pop_back();
    }
    writeCount(remainCardsCountText, remainCards.size());
    sendCardAnim();
}

void CardsCtrl::usedCardsToRemainCards() {
    remainCards = randomSortList(usedCards);
    usedCards = {};
    writePileCounts();
}

void CardsCtrl::addCurCardUI(const CardRef& card) {
    if (!cardPrefab || !cardsContent) {
        engine::Diagnostics::error(
            "the hand row has no card template or no container: a card is dealt unseen");
        return;
    }
    engine::GameObject* widget = engine::instantiate(cardPrefab, cardsContent->transform());
    widget->transform()->setLocalScale(engine::Vector3::one());
    if (auto* cardGo = widget->getComponent<CardGo>()) {
        cardGo->init(card);
    }
    // Counted after instantiate, so the new card is included.
    int children = cardsContent->transform()->childCount();
    // Past ten cards the row squeezes them so it keeps its width.
    if (children > 10 && layoutGroup) {
        // The division is between integers: 11 cards give 63 - 100 = -37, and 14 give 50 - 100 =
        // -50. Negative spacing makes the cards overlap.
        layoutGroup->setSpacing({static_cast<float>(700 / children - 100), 0.0f});
    }
}

// The tween moves a transform, not a layout spacing, so tempGo serves as a carrier whose local x
// is copied into the row's spacing. It is created once and put back to startSpacing for each deal.
void CardsCtrl::sendCardAnim() {
    if (!tempGo) {
        tempGo = engine::GameObject::create("temp");
    }
    tempGo->transform()->setLocalPosition(startSpacing);
    if (layoutGroup) {
        layoutGroup->setSpacing({tempGo->transform()->localPosition().x, 0.0f});
    }
    startRoutine(sendCardAnimIE());
}

engine::Routine CardsCtrl::sendCardAnimIE() {
    co_await engine::wait(0.2f);
    if (!tempGo) {
        co_return;
    }
    engine::tween::localMove(*tempGo->transform(), endSpacing, 0.5f);
    while (tempGo) {
        float x = tempGo->transform()->localPosition().x;
        // Within one unit counts as arrived, and the exact end value is then written: an x of
        // -80.6 becomes -80.
        bool arrived = std::abs(x - endSpacing.x) <= 1.0f;
        if (layoutGroup) {
            layoutGroup->setSpacing({arrived ? endSpacing.x : x, 0.0f});
        }
        if (arrived) {
            co_return;
        }
        co_await engine::nextFrame();
    }
}

void CardsCtrl::usedCard(CardGo* cardgo) {
    // Copies of a card share an id, so the last matching hand entry goes to the discard pile.
    // Without a match the widget stays too. The widget and its cardEntity must not be null.
    auto found = findLastById(curCards, cardgo->cardEntity->cardID);
    if (found != curCards.end()) {
        usedCards.push_back(*found);
        curCards.erase(found);
        engine::destroy(cardgo->gameObject());
    }
    writeCount(usedCardsCountText, usedCards.size());
}

void CardsCtrl::removeAllCurCard() {
    // The widgets drive the discard, and the list is a snapshot taken before any of them is
    // destroyed.
    std::vector<CardGo*> widgets = handWidgets();
    for (CardGo* widget : widgets) {
        usedCards.push_back(widget->cardEntity);
        auto found = findLastById(curCards, widget->cardEntity->cardID);
        if (found != curCards.end()) {
            curCards.erase(found);
        }
    }
    for (CardGo* widget : widgets) {
        engine::destroy(widget->gameObject());
    }
    writeCount(usedCardsCountText, usedCards.size());
}

std::shared_ptr<engine::Sprite> CardsCtrl::getCardIcon(std::string_view name) const {
    for (const std::shared_ptr<engine::Sprite>& sprite : cardIconImgs) {
        if (sprite && sprite->name == name) {
            return sprite;
        }
    }
    return nullptr;
}

void CardsCtrl::selectCardGo(CardGo* go) {
    // Deselecting the others keeps at most one card of the row selected; a `go` outside the row
    // leaves none selected.
    for (CardGo* widget : handWidgets()) {
        if (widget == go) {
            widget->select();
        } else {
            widget->unSelect();
        }
    }
}

void CardsCtrl::endSelectCardGo(CardGo*) {
    for (CardGo* widget : handWidgets()) {
        widget->unSelect();
    }
}

void CardsCtrl::showCurCards() {
    if (cardsContent) {
        cardsContent->setActive(true);
    }
}

void CardsCtrl::hideCurCards() {
    if (cardsContent) {
        cardsContent->setActive(false);
    }
}

void CardsCtrl::writePileCounts() {
    writeCount(remainCardsCountText, remainCards.size());
    writeCount(usedCardsCountText, usedCards.size());
}

std::vector<CardGo*> CardsCtrl::handWidgets() const {
    std::vector<CardGo*> widgets;
    if (!cardsContent) {
        return widgets;
    }
    for (engine::Transform* child : cardsContent->transform()->children()) {
        // A widget already destroyed this frame has left the hand, though it is still listed.
        if (auto* widget = child->gameObject()->getComponent<CardGo>();
            widget && !child->gameObject()->isDestroying()) {
            widgets.push_back(widget);
        }
    }
    return widgets;
}
