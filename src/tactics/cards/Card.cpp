/*
 * Builds cards from a table with one row per kind: the constructor copies the matching row into
 * the card, and startingDeck creates its cards through that constructor. Picture names come from a
 * separate switch, so a new kind with a picture needs an entry in both places.
 */
#include "tactics/cards/Card.h"

namespace {

struct KindRule {
    CardEnum kind;
    int distance;
    distanceOperation operation;
    bool isAOE;
    const char* describe;
};

// The damage figures in these texts are only text. The attack value is a constructor argument, so
// a change to one has to be made in the other; Jump_Kick says 10 here and gets 10 in startingDeck.
constexpr KindRule KindRules[] = {
    {CardEnum::Jump_Kick, 2, distanceOperation::equal, false, "Advance.Deal <color=#FF0000>10</color> damage.Range 2."},
    {CardEnum::Throwing_Knife, 2, distanceOperation::greater, false,
     "Ranged attack for <color=#FF0000>12</color> damage.Minimum range 2."},
    {CardEnum::Dash, 2, distanceOperation::less, false, "Move 2 tiles in any direction."},
    {CardEnum::GrabHead, 1, distanceOperation::equal, false,
     "Slam target into an adjacent wall or edge.Deal <color=#FF0000>20</color> damage."},
    {CardEnum::Front_Kick, 1, distanceOperation::equal, false,
     "Deal <color=#FF0000>6</color> damage and <color=#D9D919>1</color> push to target Range 1-2.Advance."},
    {CardEnum::Slip, 1, distanceOperation::equal, false, "Move around target.Gain 1 momentum or move 1."},
    {CardEnum::Push, 1, distanceOperation::equal, false, "Push enemy <color=#D9D919>1</color> tiles."},
    {CardEnum::XuanFenTui, 1, distanceOperation::less, true, "XuanFenTui"},
    {CardEnum::XueYao, 1, distanceOperation::equal, false, "XueYao"},
    {CardEnum::AOE1, 1, distanceOperation::greater, true, "AOE1"},
    {CardEnum::AOE2, 1, distanceOperation::greater, true, "AOE2"},
    {CardEnum::Punch, 1, distanceOperation::equal, false, "ai"},
};

} // namespace

// The names are string literals, so the returned view stays valid for the whole program. A value
// outside the enum also gives an empty view.
std::string_view cardIconName(CardEnum kind) {
    switch (kind) {
    case CardEnum::Jump_Kick: return "Jump_Kick";
    case CardEnum::Throwing_Knife: return "Throwing_Knife";
    case CardEnum::Dash: return "Dash";
    case CardEnum::GrabHead: return "GrabHead";
    case CardEnum::Front_Kick: return "Front_Kick";
    case CardEnum::Slip: return "Slip";
    case CardEnum::Push: return "Push";
    case CardEnum::XuanFenTui: return "XuanFenTui";
    case CardEnum::XueYao: return "XueYao";
    case CardEnum::AOE1: return "AOE1";
    case CardEnum::AOE2: return "AOE2";
    case CardEnum::Punch: return "Punch";
    case CardEnum::Move: return "Move";
    case CardEnum::none: break;
    }
    return {};
}

Card::Card(int cardID, CardEnum card, CardType cardType, std::string cardName, int AP, int attack)
    : cardName(std::move(cardName)), AP(AP), card(card), cardType(cardType), attack(attack), cardID(cardID) {
    // A kind with no row, such as Move, keeps the class defaults: distance 0, equal, no area and
    // an empty description. The loop does not stop at a match, so if a kind had two rows the later
    // one would win.
    for (const KindRule& rule : KindRules) {
        if (rule.kind == card) {
            distance = rule.distance;
            operation = rule.operation;
            isAOE = rule.isAOE;
            describe = rule.describe;
        }
    }
}

// Each call makes new records. The IDs differ even between the two Front Kicks and the two Slips,
// which are otherwise equal. The shown name is free text: the GrabHead card is called Takedown,
// while its rules still follow the kind.
std::vector<CardRef> startingDeck() {
    return {
        std::make_shared<Card>(1, CardEnum::Jump_Kick, CardType::attack, "Jump Kick", 1, 10),
        std::make_shared<Card>(2, CardEnum::Throwing_Knife, CardType::attack, "Throwing Knife", 3, 12),
        std::make_shared<Card>(3, CardEnum::Dash, CardType::move, "Dash", 0, 0),
        std::make_shared<Card>(4, CardEnum::Front_Kick, CardType::attack, "Front Kick", 1, 6),
        std::make_shared<Card>(5, CardEnum::Front_Kick, CardType::attack, "Front Kick", 1, 6),
        std::make_shared<Card>(6, CardEnum::Slip, CardType::move, "Slip", 0, 0),
        std::make_shared<Card>(7, CardEnum::Slip, CardType::move, "Slip", 0, 0),
        std::make_shared<Card>(8, CardEnum::Push, CardType::attack, "Push", 1, 0),
        std::make_shared<Card>(9, CardEnum::GrabHead, CardType::attack, "Takedown", 1, 20),
    };
}
