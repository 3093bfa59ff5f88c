/*
 * Creates the objects of the hand row and connects them to a CardsCtrl. The card container and the
 * two pile counters are built first, so that the controller can be given its references as soon as
 * it is added. One set of card pictures serves both the counters and the widget template.
 */
#include "scenes/tactics/cards/HandRow.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/SceneKit.h"
#include "scenes/tactics/cards/CardPictures.h"
#include "scenes/tactics/cards/CardWidget.h"
#include "tactics/cards/CardsCtrl.h"

#include <memory>

namespace scenes::tactics {
namespace {

using engine::Color;
using engine::Vector2;

const Color Caption{0.95f, 0.92f, 0.85f};

// The cards overlap by the deal animation's end spacing once dealt.
engine::GridLayoutGroup* buildContainer(engine::Transform* canvas, float scale) {
    // The scale goes on the transform, so the layout below still counts in unscaled pixels: at 0.5
    // a cell remains 200 x 260 to the grid but shows as 100 x 130.
    engine::GameObject* content =
        makeWidget("CardsContent", canvas, pinned(Bottom, {0, 16}, {1000, CardWidgetSize.y}));
    content->transform()->setLocalScale({scale, scale, 1});
    auto* layout = content->addComponent<engine::GridLayoutGroup>();
    layout->setCellSize(CardWidgetSize);
    // Negative spacing puts neighbouring cards 120 pixels apart (200 - 80). Seven cards then take
    // 6 * 120 + 200 = 920 of the container's 1000 pixels, while eight take 1040.
    layout->setSpacing({-80, 0});
    // A single fixed row keeps a large hand from wrapping onto a second line.
    layout->setConstraint(engine::GridLayoutGroup::Constraint::FixedRowCount, 1);
    layout->setChildAlignment(engine::TextAnchor::LowerCenter);
    return layout;
}

// A card back with the size of a pile written on it and its name above.
engine::Text* buildPile(const char* name, const char* caption, engine::Transform* canvas,
                        const WidgetSpec& placement, float scale, const std::shared_ptr<engine::Sprite>& face) {
    engine::Image* back = makeImage(name, canvas, placement, Color::white());
    back->transform()->setLocalScale({scale, scale, 1});
    back->setSprite(face);
    // The counters are for display and let touches through.
    back->setRaycastTarget(false);
    // Caption and count are children of the card back, so they shrink and grow with its scale.
    makeText("Caption", back->transform(), pinned(Top, Bottom, {0, 4}, {120, 26}), caption, 18, Caption);
    return makeText("Count", back->transform(), stretched(), "0", 44, Color::white());
}

} // namespace

CardsCtrl* buildHandRow(engine::Transform* canvas, float scale) {
    CardPictures pictures = CardPictures::make();
    engine::GridLayoutGroup* layout = buildContainer(canvas, scale);
    // Equal to the pixel size of the card back picture, so at scale 1 it is shown without
    // stretching.
    const Vector2 pileSize{90, 120};
    const std::shared_ptr<engine::Sprite>& back = pictures.cardBack;
    engine::Text* remaining =
        buildPile("DrawPile", "DECK", canvas, pinned(BottomLeft, {16, 16}, pileSize), scale, back);
    engine::Text* used =
        buildPile("DiscardPile", "USED", canvas, pinned(BottomRight, {-16, 16}, pileSize), scale, back);

    auto* cards = engine::GameObject::create("CardsCtrl")->addComponent<CardsCtrl>();
    cards->cardsContent = layout->gameObject();
    cards->layoutGroup = layout;
    // The template copies the shared pointers, so the sprites outlive the local pictures.
    cards->cardPrefab = cardWidgetTemplate(pictures);
    cards->cardIconImgs = makeCardIcons();
    cards->remainCardsCountText = remaining;
    cards->usedCardsCountText = used;
    return cards;
}

} // namespace scenes::tactics
