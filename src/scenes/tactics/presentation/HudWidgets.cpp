#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/tactics/presentation/Icons.h"
#include "scenes/tactics/presentation/LevelProgress.h"
#include "scenes/tactics/presentation/ScreenParts.h"
#include "scenes/tactics/presentation/Widgets.h"
#include "tactics/presentation/GameUICtrl.h"

namespace scenes::presentation {
namespace {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::Transform;
using widgets::Place;

constexpr engine::Vector2 TopLeft{0.0f, 1.0f};
constexpr engine::Vector2 TopRight{1.0f, 1.0f};
constexpr engine::Vector2 Top{0.5f, 1.0f};
constexpr engine::Vector2 BottomLeft{0.0f, 0.0f};
constexpr engine::Vector2 BottomRight{1.0f, 0.0f};
constexpr engine::Vector2 Middle{0.5f, 0.5f};
// The player's controls sit above the hand row, in pixels from the bottom.
constexpr float ControlsHeight = 250.0f;

// A label on its own dark backing, so hiding the label hides both.
engine::Text* badge(const std::string& name, Transform& parent, const Place& place, int fontSize) {
    engine::Image* backing = widgets::panel(name, parent, place, palette::Backing);
    auto* text = backing->gameObject()->addComponent<engine::Text>();
    text->setFontSize(fontSize);
    text->setColor(Color::white());
    text->setAlignment(TextAnchor::MiddleCenter);
    text->setRaycastTarget(false);
    return text;
}

GameObject* levelProgress(Transform& parent) {
    engine::Image* strip =
        widgets::panel("LevelProgress", parent, {TopLeft, TopLeft, {16, -86}, {260, 34}}, palette::Backing);
    auto* progress = strip->gameObject()->addComponent<LevelProgress>();
    progress->lit = palette::Gold;
    progress->unlit = Color{1.0f, 1.0f, 1.0f, 0.25f};
    for (int i = 0; i < LevelProgress::LevelsPerStage; ++i) {
        Place pip{{0.0f, 0.5f}, Middle, {40.0f + 45.0f * static_cast<float>(i), 0.0f}, {24, 24}};
        engine::Image* image = widgets::panel("Pip" + std::to_string(i + 1), *strip->transform(), pip,
                                              progress->unlit, icons::dot());
        image->setRaycastTarget(false);
        progress->pips.push_back(image);
    }
    return strip->gameObject();
}

engine::Text* coinBadge(Transform& parent) {
    engine::Image* backing =
        widgets::panel("CoinBadge", parent, {TopRight, TopRight, {-104, -16}, {220, 64}}, palette::Backing);
    widgets::panel("CoinIcon", *backing->transform(), {{0.0f, 0.5f}, {0.0f, 0.5f}, {10, 0}, {48, 48}},
                   Color::white(), icons::coin())
        ->setRaycastTarget(false);
    return widgets::label("CoinText", *backing->transform(),
                          {{1.0f, 0.5f}, {1.0f, 0.5f}, {-14, 0}, {140, 56}}, "",
                          {36, palette::Gold, TextAnchor::MiddleRight});
}

void playersControls(GameUICtrl& hud, Transform& parent) {
    GameObject* root = widgets::group("UserInfo", parent, widgets::fill());
    hud.userInfoUIRoot = root;
    engine::Image* momentum =
        widgets::panel("Momentum", *root->transform(),
                       {BottomLeft, BottomLeft, {16, ControlsHeight}, {200, 96}}, palette::Backing);
    widgets::panel("MomentumIcon", *momentum->transform(), {{0.0f, 0.5f}, {0.0f, 0.5f}, {8, 6}, {64, 64}},
                   Color::white(), icons::bolt())
        ->setRaycastTarget(false);
    hud.APText =
        widgets::label("APText", *momentum->transform(), {{1.0f, 0.5f}, {1.0f, 0.5f}, {-16, 8}, {110, 64}},
                       "0", {56, palette::Gold, TextAnchor::MiddleRight});
    widgets::label("MomentumCaption", *momentum->transform(), {{0.5f, 0.0f}, {0.5f, 0.0f}, {0, 4}, {190, 22}},
                   "MOMENTUM", {16, Color::white()});
    hud.endRoundBtn = widgets::button("EndRoundBtn", *root->transform(),
                                      {BottomRight, BottomRight, {-16, ControlsHeight}, {220, 96}},
                                      palette::Action, "END TURN");
    stopsCameraWhileTouched(*momentum->gameObject(), hud);
    stopsCameraWhileTouched(*hud.endRoundBtn->gameObject(), hud);
}

void cardDescription(GameUICtrl& hud, Transform& parent) {
    // Its position is set in screen pixels when a card is pressed: the bubble stands above it.
    engine::Image* bubble = widgets::panel("CardDescribe", parent, {BottomLeft, {0.5f, 0.0f}, {}, {360, 130}},
                                           Color{0.08f, 0.08f, 0.12f, 0.92f});
    bubble->setRaycastTarget(false);
    hud.cardDescribeTran = static_cast<engine::RectTransform*>(bubble->transform());
    Place inside = widgets::fill();
    hud.cardDescribeText = widgets::label("CardDescribeText", *bubble->transform(), inside, "",
                                          {24, Color::white(), TextAnchor::MiddleCenter});
    bubble->gameObject()->setActive(false);
}

void cellMarker(GameUICtrl& hud, Transform& parent) {
    // The marker's point is at the bottom of its picture: it stands on the placed position.
    engine::Image* marker = widgets::panel("GridTipIcon", parent, {BottomLeft, {0.5f, 0.0f}, {}, {64, 64}},
                                           palette::Gold, icons::cellMarker());
    marker->setRaycastTarget(false);
    hud.gridTipIcon = marker->gameObject();
    marker->gameObject()->setActive(false);
}

} // namespace

void stopsCameraWhileTouched(GameObject& widget, GameUICtrl& hud) {
    auto* trigger = widget.addComponent<engine::EventTrigger>();
    trigger->pointerDown.add(&hud, &GameUICtrl::uiPointDown);
    trigger->pointerUp.add(&hud, &GameUICtrl::uiPointUp);
}

GameUICtrl& buildHudWidgets(Transform& canvas) {
    GameObject* root = widgets::group("HUD", canvas, widgets::fill());
    auto& hud = *root->addComponent<GameUICtrl>();
    Transform& layer = *root->transform();

    hud.LevelText = badge("LevelText", layer, {TopLeft, TopLeft, {16, -16}, {260, 64}}, 40);
    hud.levelProgressGo = levelProgress(layer);
    hud.coinText = coinBadge(layer);
    hud.missionTitle =
        widgets::label("MissionTitle", layer, {Top, Top, {0, -130}, {700, 56}}, "", {44, palette::Gold});
    hud.missionDescribe =
        widgets::label("MissionDescribe", layer, {Top, Top, {0, -184}, {700, 40}}, "", {28, Color::white()});
    hud.roundText =
        widgets::label("RoundText", layer, {Middle, Middle, {0, 80}, {800, 120}}, "", {84, Color::white()});
    playersControls(hud, layer);
    cardDescription(hud, layer);
    cellMarker(hud, layer);

    stopsCameraWhileTouched(*hud.LevelText->gameObject(), hud);
    stopsCameraWhileTouched(*hud.coinText->transform()->parent()->gameObject(), hud);
    return hud;
}

} // namespace scenes::presentation
