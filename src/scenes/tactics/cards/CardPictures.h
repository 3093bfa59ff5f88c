#pragma once

#include <memory>
#include <vector>

namespace engine {
struct Sprite;
}

namespace scenes::tactics {

// The pictures of a card widget, made by code.
struct CardPictures {
    std::shared_ptr<engine::Sprite> background;
    std::shared_ptr<engine::Sprite> selectedBackground;
    std::shared_ptr<engine::Sprite> cost;
    std::shared_ptr<engine::Sprite> selectedCost;
    // The face of the two pile counters.
    std::shared_ptr<engine::Sprite> cardBack;

    static CardPictures make();
};

// One icon per card kind that has one, each named after its kind ("Jump_Kick", ...).
std::vector<std::shared_ptr<engine::Sprite>> makeCardIcons();

} // namespace scenes::tactics
