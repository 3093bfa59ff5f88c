#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "engine/time/Routine.h"
#include "tactics/cards/Card.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class GridLayoutGroup;
class Text;
struct Sprite;
} // namespace engine

class CardGo;

// The player's cards in a level: the draw pile, the discard pile, the hand and its row of widgets.
class CardsCtrl : public engine::Component {
public:
    static inline engine::Ref<CardsCtrl> Instance;

    std::vector<CardRef> remainCards;
    std::vector<CardRef> usedCards;
    std::vector<CardRef> curCards;
    engine::Ref<engine::Text> remainCardsCountText;
    engine::Ref<engine::Text> usedCardsCountText;
    engine::Prefab cardPrefab;
    engine::Ref<engine::GameObject> cardsContent;
    std::vector<std::shared_ptr<engine::Sprite>> cardIconImgs;
    engine::Ref<engine::GridLayoutGroup> layoutGroup;
    engine::Vector3 startSpacing{-200.0f, 0.0f, 0.0f};
    engine::Vector3 endSpacing{-80.0f, 0.0f, 0.0f};
    engine::Ref<engine::GameObject> tempGo;

    void awake() override;
    void start() override;

    void initCards();
    static std::vector<CardRef> randomSortList(std::vector<CardRef>& cards);
    void sendCard(int num);
    void usedCardsToRemainCards();
    void addCurCardUI(const CardRef& card);
    void sendCardAnim();
    void usedCard(CardGo* cardgo);
    void removeAllCurCard();
    std::shared_ptr<engine::Sprite> getCardIcon(std::string_view name) const;
    void selectCardGo(CardGo* go);
    void endSelectCardGo(CardGo* go);
    void showCurCards();
    void hideCurCards();
    // The widgets of the hand row, in row order, without those already going.
    std::vector<CardGo*> handWidgets() const;

private:
    engine::Routine sendCardAnimIE();
    void writePileCounts();
};
