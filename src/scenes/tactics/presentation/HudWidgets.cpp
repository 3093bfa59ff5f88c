/*
 * Builds the tactics HUD under a canvas. One full-size root carries the GameUICtrl; the helpers
 * create the badges, the player's controls, the card bubble and the cell marker below it and store
 * them in that controller's fields. Values such as the coins begin as empty text, because this
 * code arranges widgets and leaves their content to others. Widgets that must hold the camera
 * while touched get an EventTrigger, which passes pointer down and up on to the HUD.
 */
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

// The player's controls sit beside the hand, above the piles, in pixels from the bottom.
constexpr float ControlsHeight = 124.0f;

// A label on its own dark backing, so hiding the label hides both.
engine::Text* badge(const std::string& name, Transform* parent, const WidgetSpec& place, int fontSize) {
    engine::Image* backing = makeImage(name, parent, place, palette::Backing);
    // The text joins the backing's own object instead of a child, so the returned pointer leads to
    // the whole badge.
    auto* text = backing->gameObject()->addComponent<engine::Text>();
    text->setFontSize(fontSize);
    text->setColor(Color::white());
    text->setAlignment(TextAnchor::MiddleCenter);
    text->setRaycastTarget(false);
    return text;
}

// LevelProgress::start lights pips by index, so they must be pushed from left to right in level
// order.
GameObject* levelProgress(Transform* parent) {
    engine::Image* strip =
        makeImage("LevelProgress", parent, pinned(TopLeft, {16, -86}, {260, 34}), palette::Backing);
    auto* progress = strip->gameObject()->addComponent<LevelProgress>();
    progress->lit = palette::Gold;
    progress->unlit = Color{1.0f, 1.0f, 1.0f, 0.25f};
    for (int i = 0; i < LevelProgress::LevelsPerStage; ++i) {
        // The centres run 40, 85, 130, 175 and 220 across the 260-pixel strip, leaving 40 pixels
        // at either end.
        const engine::Vector2 at{40.0f + 45.0f * static_cast<float>(i), 0.0f};
        progress->pips.push_back(widgets::picture("Pip" + std::to_string(i + 1), strip->transform(),
                                                  pinned(Left, Middle, at, {24, 24}), icons::dot(),
                                                  progress->unlit));
    }
    return strip->gameObject();
}

// Returns the text, not the badge; a caller that needs the whole badge goes through the text's
// parent. The offset of 104 clears the settings button in the same corner, which takes the pixels
// from 16 to 88.
engine::Text* coinBadge(Transform* parent) {
    engine::Image* backing =
        makeImage("CoinBadge", parent, pinned(TopRight, {-104, -16}, {220, 64}), palette::Backing);
    widgets::picture("CoinIcon", backing->transform(), pinned(Left, {10, 0}, {48, 48}), icons::coin());
    engine::Text* coins = makeText("CoinText", backing->transform(),
                                   pinned(Right, {-14, 0}, {140, 56}), "", 36, palette::Gold);
    coins->setAlignment(TextAnchor::MiddleRight);
    return coins;
}

// Both controls hang under one root, kept in userInfoUIRoot, so switching that object switches
// them together.
void playersControls(GameUICtrl& hud, Transform* parent) {
    GameObject* root = makeWidget("UserInfo", parent, stretched());
    hud.userInfoUIRoot = root;
    engine::Image* momentum =
        makeImage("Momentum", root->transform(),
                  pinned(BottomLeft, {16, ControlsHeight}, {200, 96}), palette::Backing);
    widgets::picture("MomentumIcon", momentum->transform(), pinned(Left, {8, 6}, {64, 64}),
                     icons::bolt());
    hud.APText = makeText("APText", momentum->transform(), pinned(Right, {-16, 12}, {110, 56}), "0", 48,
                          palette::Gold);
    hud.APText->setAlignment(TextAnchor::MiddleRight);
    makeText("MomentumCaption", momentum->transform(), pinned(Bottom, {0, 4}, {190, 22}), "MOMENTUM",
             16);
    hud.endRoundBtn = makeButton("EndRoundBtn", root->transform(),
                                 pinned(BottomRight, {-16, ControlsHeight}, {220, 96}),
                                 "END TURN", palette::Action);
    // The trigger goes on the backing's object, so the whole 200 by 96 area counts as touched, not
    // just the number.
    stopsCameraWhileTouched(*momentum->gameObject(), hud);
    stopsCameraWhileTouched(*hud.endRoundBtn->gameObject(), hud);
}

void cardDescription(GameUICtrl& hud, Transform* parent) {
    // Placed in screen pixels when a card is pressed: the bubble stands on that point.
    engine::Image* bubble = makeImage("CardDescribe", parent, pinned(BottomLeft, Bottom, {}, {360, 130}),
                                      Color{0.08f, 0.08f, 0.12f, 0.92f});
    bubble->setRaycastTarget(false);
    // The downcast is unchecked: it relies on makeImage giving its object a RectTransform.
    hud.cardDescribeTran = static_cast<engine::RectTransform*>(bubble->transform());
    hud.cardDescribeText = makeText("CardDescribeText", bubble->transform(), stretched(), "", 24);
    // Starts hidden, since it has neither text nor a position until a card is pressed.
    bubble->gameObject()->setActive(false);
}

void cellMarker(GameUICtrl& hud, Transform* parent) {
    // The marker's point is at the bottom of its picture: it stands on the placed position.
    engine::Image* marker = widgets::picture("GridTipIcon", parent, pinned(BottomLeft, Bottom, {}, {64, 64}),
                                             icons::cellMarker(), palette::Gold);
    // The icon's pointer ends at y 62 of 64, so at this size its tip is two pixels above the
    // placed position.
    hud.gridTipIcon = marker->gameObject();
    marker->gameObject()->setActive(false);
}

} // namespace

// The two handlers belong together: without the second, a touch would begin and its end would not
// reach the HUD. The trigger is given the HUD's address, so the HUD must live as long as the
// widget can be touched.
void stopsCameraWhileTouched(GameObject& widget, MainHud& hud) {
    auto* trigger = widget.addComponent<engine::EventTrigger>();
    trigger->pointerDown.add(&hud, &MainHud::uiPointDown);
    trigger->pointerUp.add(&hud, &MainHud::uiPointUp);
}

// The returned controller belongs to the new root object; the caller gets a reference for wiring,
// not ownership.
GameUICtrl& buildHudWidgets(Transform& canvas) {
    GameObject* root = makeWidget("HUD", &canvas, stretched());
    auto& hud = *root->addComponent<GameUICtrl>();
    Transform* layer = root->transform();

    hud.LevelText = badge("LevelText", layer, pinned(TopLeft, {16, -16}, {260, 64}), 40);
    hud.levelProgressGo = levelProgress(layer);
    hud.coinText = coinBadge(layer);
    hud.missionTitle =
        makeText("MissionTitle", layer, pinned(Top, {0, -14}, {560, 48}), "", 38, palette::Gold);
    hud.missionDescribe = makeText("MissionDescribe", layer, pinned(Top, {0, -62}, {560, 34}), "", 24);
    hud.roundText = makeText("RoundText", layer, pinned(Middle, {0, 80}, {800, 120}), "", 84);
    // Siblings created later are drawn on top, so the card bubble and the cell marker stay above
    // the controls and titles.
    playersControls(hud, layer);
    cardDescription(hud, layer);
    cellMarker(hud, layer);

    stopsCameraWhileTouched(*hud.LevelText->gameObject(), hud);
    // coinText is a child of its backing, so the trigger is put on the parent to cover the icon
    // and the empty space too.
    stopsCameraWhileTouched(*hud.coinText->transform()->parent()->gameObject(), hud);
    return hud;
}

} // namespace scenes::presentation
