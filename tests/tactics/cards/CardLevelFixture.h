#pragma once

#include "camera/PlayerCameraControl.h"
#include "core/LevelCtrl.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/RuntimeFixture.h"
#include "tactics/board/GameCtrl.h"
#include "tactics/board/GridsCtrl.h"
#include "tactics/cards/CardGo.h"
#include "tactics/cards/CardsCtrl.h"
#include "tactics/cards/cardBtnEvent.h"
#include "tactics/fighters/Player.h"

#include <algorithm>
#include <string>
#include <vector>

namespace testing_support {

// Builders of a bare hand: a canvas container with its grid layout, two pile labels and a deck
// controller whose card template is the least a card widget needs.
namespace hand {

inline engine::RectTransform* rectWidget(const std::string& name, engine::Transform* parent) {
    engine::GameObject* object = engine::GameObject::createWith<engine::RectTransform>(name);
    object->transform()->setParent(parent, false);
    return static_cast<engine::RectTransform*>(object->transform());
}

inline std::shared_ptr<engine::Sprite> picture(const std::string& name) {
    return engine::Sprite::fromTexture(name, engine::Texture::solid(name, 4, 4, engine::Color::white()));
}

// Root with CardGo and its fade group; a face that takes the touches and holds the labels.
inline engine::Prefab cardTemplate() {
    return engine::Prefab("Card", [] {
        engine::GameObject* root = engine::GameObject::createWith<engine::RectTransform>("Card");
        static_cast<engine::RectTransform*>(root->transform())->setSizeDelta({200, 260});
        auto* card = root->addComponent<CardGo>();
        card->bgGroup = root->addComponent<engine::CanvasGroup>();
        engine::RectTransform* face = rectWidget("Face", root->transform());
        face->setAnchors({0, 0}, {1, 1});
        face->setSizeDelta({0, 0});
        card->bgImg = face->gameObject()->addComponent<engine::Image>();
        face->gameObject()->addComponent<cardBtnEvent>()->cardGo = card;
        card->ApImg = rectWidget("CostBg", face)->gameObject()->addComponent<engine::Image>();
        card->ApImg->setRaycastTarget(false);
        card->icon = rectWidget("Icon", face)->gameObject()->addComponent<engine::Image>();
        card->icon->setRaycastTarget(false);
        card->AP = rectWidget("Cost", face)->gameObject()->addComponent<engine::Text>();
        card->cardName = rectWidget("Name", face)->gameObject()->addComponent<engine::Text>();
        card->attack = rectWidget("Damage", face)->gameObject()->addComponent<engine::Text>();
        card->selectBgSprite = picture("bgSelected");
        card->unSelectBgSprite = picture("bg");
        card->selectApSprite = picture("costSelected");
        card->unSelectApSprite = picture("cost");
        return root;
    });
}

inline CardsCtrl* build(engine::Transform* canvas) {
    engine::RectTransform* content = rectWidget("CardsContent", canvas);
    content->setAnchors({0.5f, 0}, {0.5f, 0});
    content->setPivot({0.5f, 0});
    content->setSizeDelta({1000, 260});
    content->setAnchoredPosition({0, 16});
    auto* layout = content->gameObject()->addComponent<engine::GridLayoutGroup>();
    layout->setCellSize({200, 260});
    layout->setConstraint(engine::GridLayoutGroup::Constraint::FixedRowCount, 1);
    auto* cards = engine::GameObject::create("CardsCtrl")->addComponent<CardsCtrl>();
    cards->cardsContent = content->gameObject();
    cards->layoutGroup = layout;
    cards->cardPrefab = cardTemplate();
    for (const char* name :
         {"Jump_Kick", "Throwing_Knife", "Dash", "GrabHead", "Front_Kick", "Slip", "Push"}) {
        cards->cardIconImgs.push_back(picture(name));
    }
    cards->remainCardsCountText = rectWidget("DrawPile", canvas)->gameObject()->addComponent<engine::Text>();
    cards->usedCardsCountText = rectWidget("DiscardPile", canvas)->gameObject()->addComponent<engine::Text>();
    return cards;
}

} // namespace hand

// Where the fighters of a card level stand.
struct CardLevelLayout {
    std::vector<int> player{2, 2};
    std::vector<std::vector<int>> enemies{{1, 2}, {2, 3}};
};

// A small level: a 4 x 4 board seen from the south by a fixed camera, the player's fighter and
// its enemies, the round controller, the orbit switch, and the hand row on a canvas, on a
// 1280 x 720 screen. Runs
// up to the player's first turn, with four cards dealt and laid out.
class CardLevelFixture : public RuntimeFixture {
protected:
    using Layout = CardLevelLayout;

    // Builds and starts the level; `handIds` (card ids) are put on top of the draw pile, in the
    // order they are to be dealt.
    void startLevel(const Layout& layout = {}, std::vector<int> handIds = {}) {
        addFighterTemplates();
        loadScene("Level", [&] {
            LevelCtrl* level = LevelCtrl::Instance();
            level->GridsList = {4, 4};
            level->myPlayerGrid = layout.player;
            level->enemyGrids = layout.enemies;
            level->barriarGrids = {};
            buildCamera();
            buildBoard();
            // The orbit only as a switch: it steers no camera here.
            engine::GameObject::create("Orbit")->addComponent<PlayerCameraControl>()->isRotate = true;
            engine::GameObject::create("GameCtrl")->addComponent<GameCtrl>();
            engine::GameObject* canvas = engine::GameObject::createWith<engine::RectTransform>("Canvas");
            canvas->addComponent<engine::Canvas>();
            cards = buildHand(canvas->transform());
        });
        step(); // start-up: the board is built and the fighters placed
        game = GameCtrl::Instance.get();
        board = GridsCtrl::Instance.get();
        stackDeck(handIds);
        step(60); // the first turn passes to the player, who is dealt four cards that spread out
    }

    // The hand row; a test of the authored one replaces this.
    virtual CardsCtrl* buildHand(engine::Transform* canvas) { return hand::build(canvas); }

    Grid& cell(int row, int column) { return *board->GetGrid(row, column); }
    Player& player() { return *game->mPlayer; }
    Player& enemyOn(int row, int column) { return *cell(row, column).onGo->getComponent<Player>(); }

    engine::Vector2 screenOf(const Grid& grid) {
        engine::Vector3 p = engine::Camera::main()->worldToScreenPoint(grid.transform()->position());
        return {p.x, p.y};
    }

    CardGo* widgetOf(int cardID) {
        for (engine::Transform* child : cards->cardsContent->transform()->children()) {
            auto* widget = child->gameObject()->getComponent<CardGo>();
            if (widget && !child->gameObject()->isDestroying() && widget->cardEntity->cardID == cardID) {
                return widget;
            }
        }
        return nullptr;
    }
    cardBtnEvent& pressable(CardGo& widget) {
        return *widget.gameObject()->getComponentInChildren<cardBtnEvent>();
    }
    engine::Vector2 faceOf(CardGo& widget) {
        engine::Vector3 p = pressable(widget).transform()->position();
        return {p.x, p.y};
    }
    int widgetCount() {
        int count = 0;
        for (engine::Transform* child : cards->cardsContent->transform()->children()) {
            count += child->gameObject()->isDestroying() ? 0 : 1;
        }
        return count;
    }
    static bool holds(const std::vector<CardRef>& pile, int cardID) {
        return std::any_of(pile.begin(), pile.end(), [&](const CardRef& c) { return c->cardID == cardID; });
    }
    std::vector<GridState> states() {
        std::vector<GridState> found;
        for (const GridList& row : board->gridList) {
            for (const engine::Ref<Grid>& grid : row) {
                found.push_back(grid->gridState);
            }
        }
        return found;
    }

    // A finger through the engine's input path, one frame per event.
    void touchDown(engine::Vector2 at) {
        runtime().input().touchBegan(0, at);
        step();
    }
    void dragTo(engine::Vector2 from, engine::Vector2 to, int steps = 8) {
        for (int i = 1; i <= steps; ++i) {
            runtime().input().touchMoved(0, from + (to - from) *
                                                       (static_cast<float>(i) / static_cast<float>(steps)));
            step();
        }
    }
    void touchUp(engine::Vector2 at) {
        runtime().input().touchEnded(0, at);
        step();
    }

    GameCtrl* game = nullptr;
    GridsCtrl* board = nullptr;
    CardsCtrl* cards = nullptr;

    // Bare fighters, without an AI: the enemies' turn passes at once and nobody moves.
    virtual void addFighterTemplates() {
        for (const char* path : {"Prefabs/Player", "Prefabs/Enemy"}) {
            runtime().resources().addPrefab(path, engine::Prefab(path, [] {
                                                engine::GameObject* fighter =
                                                    engine::GameObject::create("Fighter");
                                                fighter->addComponent<Player>();
                                                return fighter;
                                            }));
        }
    }

private:
    // Row 3 of the board is nearest the camera, so the board rises from the hand upwards.
    void buildCamera() {
        engine::GameObject* rig = engine::GameObject::create("Main Camera");
        rig->setTag("MainCamera");
        rig->addComponent<engine::Camera>()->setFieldOfView(40.0f);
        rig->transform()->setPosition({0.0f, 7.5f, -7.5f});
        rig->transform()->lookAt(engine::Vector3{0.0f, 0.0f, -0.8f});
    }

    void buildBoard() {
        engine::GameObject* root = engine::GameObject::create("Grids");
        auto* grids = root->addComponent<GridsCtrl>();
        engine::GameObject::create("Anchor")->transform()->setParent(root->transform());
        root->transform()->getChild(0)->setPosition({-1.5f, 0.0f, 1.5f});
        grids->gridPrefab = engine::Prefab("Cell", [] {
            engine::GameObject* cellObject = engine::GameObject::create("Cell");
            auto* grid = cellObject->addComponent<Grid>();
            engine::GameObject* highlight = engine::GameObject::create("Highlight");
            highlight->transform()->setParent(cellObject->transform(), false);
            highlight->transform()->setLocalRotation(engine::Quaternion::euler(90, 0, 0));
            highlight->addComponent<engine::MeshRenderer>()->setMesh(
                engine::Mesh::primitive(engine::PrimitiveType::Quad));
            highlight->setActive(false);
            grid->renderTran = highlight;
            return cellObject;
        });
    }

    void stackDeck(const std::vector<int>& ids) {
        for (auto id = ids.rbegin(); id != ids.rend(); ++id) {
            auto found = std::find_if(cards->remainCards.begin(), cards->remainCards.end(),
                                      [&](const CardRef& c) { return c->cardID == *id; });
            CardRef card = *found;
            cards->remainCards.erase(found);
            cards->remainCards.push_back(card);
        }
    }
};

} // namespace testing_support
