/*
 * Builds a scene with just a canvas and a hand row, and gives tests short ways to read the result:
 * label texts, card ids of a pile and the widgets still in the row.
 */
#pragma once

#include "tactics/cards/CardLevelFixture.h"

#include <string>
#include <vector>

namespace testing_support {

// The deck controller and its hand row alone, without a level around them.
class DeckFixture : public RuntimeFixture {
protected:
    DeckFixture() {
        loadScene("Hand", [this] {
            engine::GameObject* canvas = engine::GameObject::createWith<engine::RectTransform>("Canvas");
            canvas->addComponent<engine::Canvas>();
            cards = hand::build(canvas->transform());
        });
        // Runs one frame after the scene is built, so a test body can read the piles and labels
        // without stepping first.
        step();
    }

    std::string remainLabel() const { return cards->remainCardsCountText->text(); }
    std::string usedLabel() const { return cards->usedCardsCountText->text(); }

    // Keeps the order of the pile, so tests can compare dealing order as well as content.
    static std::vector<int> ids(const std::vector<CardRef>& pile) {
        std::vector<int> found;
        for (const CardRef& card : pile) {
            found.push_back(card->cardID);
        }
        return found;
    }

    // The live widgets of the hand row, in child order.
    std::vector<CardGo*> widgets() const {
        std::vector<CardGo*> found;
        for (engine::Transform* child : cards->cardsContent->transform()->children()) {
            if (!child->gameObject()->isDestroying()) {
                found.push_back(child->gameObject()->getComponent<CardGo>());
            }
        }
        return found;
    }

    // Set while the scene is being built. The fixture only borrows it and does not delete it.
    CardsCtrl* cards = nullptr;
};

} // namespace testing_support
