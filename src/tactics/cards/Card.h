#pragma once

#include "engine/scene/Object.h"
#include "presentation/CardEnum.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CardGo;

// The picture name of a kind ("Jump_Kick", ...); empty for `none`.
std::string_view cardIconName(CardEnum kind);

enum class CardType : std::int32_t { none = 0, attack = 1, defense = 2, move = 3, special = 4, scene = 5 };

// How a card's `distance` bounds its reach.
enum class distanceOperation : std::int32_t { less = 0, equal = 1, greater = 2 };

// One card. Its reach, area flag and description follow from its kind; the deck lists, the hand
// and the card widget share the same record.
class Card {
public:
    Card(int cardID, CardEnum card, CardType cardType, std::string cardName, int AP, int attack);

    std::string cardName;
    int AP;
    CardEnum card;
    CardType cardType;
    int distance = 0;
    distanceOperation operation = distanceOperation::equal;
    int attack;
    int cardID;
    std::string describe;
    bool isAOE = false;
    engine::Ref<CardGo> cardGo;
};

using CardRef = std::shared_ptr<Card>;

// The nine cards of the starting deck, in the order they are created (before shuffling).
std::vector<CardRef> startingDeck();
