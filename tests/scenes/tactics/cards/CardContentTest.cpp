/*
 * Checks the card widget template and the card icons on their own, then plays a dealt card by
 * touch through the hand row that the real scenes use. The first fixture needs no level: its tests
 * build a bare canvas or just the textures. The second swaps the hand builder of the level
 * fixture, so the shared start-up and drag helpers run against the authored layout. A test that
 * wants another hand size must set the scale before it starts the level, because the builder reads
 * it then.
 */
#include "engine/scene/Instantiate.h"
#include "engine/ui/Button.h"
#include "scenes/tactics/cards/CardPictures.h"
#include "scenes/tactics/cards/CardWidget.h"
#include "scenes/tactics/cards/HandRow.h"
#include "tactics/cards/CardLevelFixture.h"

#include <gtest/gtest.h>
#include <set>

using testing_support::CardLevelFixture;

namespace {

class CardContent : public testing_support::RuntimeFixture {};

// The level with the authored hand row in place of the bare one.
class AuthoredHand : public CardLevelFixture {
protected:
    CardsCtrl* buildHand(engine::Transform* canvas) override {
        return scenes::tactics::buildHandRow(canvas, handScale);
    }

    // Card 4 must be in the hand. Both screen points are worked out before the touch begins, so a
    // change that the press makes to the card cannot shift the path of the drag.
    void dragTheFrontKickOntoTheEnemy() {
        engine::Vector2 from = faceOf(*widgetOf(4));
        engine::Vector2 enemy = screenOf(cell(1, 2));
        touchDown(from);
        dragTo(from, enemy);
        touchUp(enemy);
    }

    float handScale = 1.0f;
};

// The share of a picture's pixels that are opaque.
float opaqueShare(const engine::Texture& texture) {
    // Alpha must be strictly above one half to count, so soft edges fall on one side or the other.
    // The texture needs at least one pixel: an empty one would divide zero by zero, and the
    // resulting NaN fails both bounds in the icon test.
    int opaque = 0;
    for (int y = 0; y < texture.height(); ++y) {
        for (int x = 0; x < texture.width(); ++x) {
            opaque += texture.pixel(x, y).a > 0.5f ? 1 : 0;
        }
    }
    return static_cast<float>(opaque) / static_cast<float>(texture.width() * texture.height());
}

// Folds the bytes in order, so the same bytes in another arrangement normally give another value.
// The multiplication wraps, which is well defined for unsigned integers. Width and height are not
// part of the hash.
std::uint64_t pixelHash(const engine::Texture& texture) {
    std::uint64_t hash = 1469598103934665603ull;
    for (std::uint8_t byte : texture.rgba()) {
        hash = (hash ^ byte) * 1099511628211ull;
    }
    return hash;
}

} // namespace

TEST_F(CardContent, TheCardTemplateIsWiredToItsPressableFace) {
    CardGo* card = nullptr;
    loadScene("Card", [&] {
        engine::GameObject* canvas = engine::GameObject::createWith<engine::RectTransform>("Canvas");
        canvas->addComponent<engine::Canvas>();
        engine::Prefab prefab = scenes::tactics::cardWidgetTemplate(scenes::tactics::CardPictures::make());
        card = engine::instantiate(prefab, canvas->transform())->getComponent<CardGo>();
    });
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->cardName && card->AP && card->attack && card->btn && card->icon && card->bgImg &&
                card->ApImg);
    ASSERT_TRUE(card->bgGroup);
    EXPECT_EQ(card->bgGroup->gameObject(), card->gameObject());
    EXPECT_TRUE(card->selectBgSprite && card->unSelectBgSprite && card->selectApSprite &&
                card->unSelectApSprite);
    EXPECT_NE(card->selectBgSprite, card->unSelectBgSprite);
    EXPECT_NE(card->selectApSprite, card->unSelectApSprite);

    // There must be exactly one press handler, sitting directly under the card's root and pointing
    // back to this card.
    std::vector<cardBtnEvent*> pressables = card->gameObject()->getComponentsInChildren<cardBtnEvent>();
    ASSERT_EQ(pressables.size(), 1u);
    EXPECT_EQ(pressables[0]->cardGo.get(), card);
    EXPECT_EQ(pressables[0]->transform()->parent(), card->transform());
    // Gathers the objects whose graphics accept raycasts. The face has to be the sole entry, since
    // another accepting graphic in the widget could take the touch in its place.
    std::vector<engine::GameObject*> hit;
    for (engine::Graphic* graphic : card->gameObject()->getComponentsInChildren<engine::Graphic>()) {
        if (graphic->raycastTarget()) {
            hit.push_back(graphic->gameObject());
        }
    }
    EXPECT_EQ(hit, std::vector<engine::GameObject*>{pressables[0]->gameObject()})
        << "touches land on the face";
}

TEST_F(CardContent, EveryCardKindHasAPictureOfItsOwnNamedAfterIt) {
    std::vector<std::shared_ptr<engine::Sprite>> icons = scenes::tactics::makeCardIcons();
    // A hard assertion, because the loop below indexes the list without a check.
    ASSERT_EQ(icons.size(), 13u);
    std::set<std::uint64_t> pictures;
    for (int kind = 1; kind <= 13; ++kind) {
        // Kinds count from 1 and the list from 0, so kind 1 reads entry 0 and kind 13 reads entry
        // 12.
        const engine::Sprite& icon = *icons[static_cast<std::size_t>(kind - 1)];
        EXPECT_EQ(icon.name, cardIconName(static_cast<CardEnum>(kind)));
        float share = opaqueShare(*icon.texture);
        EXPECT_GT(share, 0.05f) << icon.name;
        EXPECT_LT(share, 0.6f) << icon.name << " leaves the card showing around its glyph";
        pictures.insert(pixelHash(*icon.texture));
    }
    // A set drops duplicates, so two kinds sharing the same pixels would leave 12 entries.
    EXPECT_EQ(pictures.size(), 13u);
}

TEST_F(AuthoredHand, DealtCardsSitBelowTheBoardAndPlayByDrag) {
    startLevel({}, {4});
    EXPECT_EQ(cards->remainCardsCountText->text(), "5");
    EXPECT_EQ(cards->usedCardsCountText->text(), "0");
    EXPECT_EQ(cards->layoutGroup->spacing().x, -80.0f);
    for (const CardRef& card : cards->curCards) {
        ASSERT_TRUE(widgetOf(card->cardID)->icon->sprite());
        EXPECT_EQ(widgetOf(card->cardID)->icon->sprite()->name, cardIconName(card->card));
    }
    // Refreshes the board's lowest screen height before the comparison; a smaller y is lower on
    // the screen.
    board->initMin_Y_Screen_Pos();
    EXPECT_LT(faceOf(*widgetOf(4)).y, board->min_Y_Screen_Pos.y);

    dragTheFrontKickOntoTheEnemy();
    EXPECT_TRUE(holds(cards->usedCards, 4));
    EXPECT_EQ(cards->usedCardsCountText->text(), "1");
}

TEST_F(AuthoredHand, AScaledDownHandStillPlaysByDrag) {
    handScale = 0.6f;
    startLevel({}, {4});
    auto* face = dynamic_cast<engine::RectTransform*>(pressable(*widgetOf(4)).transform());
    // 0.6 of 260 is 156 pixels, with half a pixel allowed for rounding.
    EXPECT_NEAR(face->screenRect().height, 0.6f * 260.0f, 0.5f);

    dragTheFrontKickOntoTheEnemy();
    EXPECT_TRUE(holds(cards->usedCards, 4));
}
