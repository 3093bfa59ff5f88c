/*
 * Builds the screens of a strike fight from widgets and hands their parts to the HUD and result
 * components through those components' fields. buildStrikeHud comes before buildJoystick, which
 * puts the stick into the player block the HUD made. Pictures drawn in code are painted once and
 * shared by later scenes. Sizes and names here are tied to other code: the painted wedge to the
 * aim cone, the banner's name to the opening cut-scene.
 */
#include "scenes/strike/StrikeHud.h"

#include "engine/input/VirtualJoystick.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/SceneKit.h"
#include "scenes/strike/JoystickKnob.h"
#include "scenes/tactics/cards/PixelPainter.h"
#include "scenes/tactics/presentation/Icons.h"
#include "scenes/tactics/presentation/ScreenParts.h"
#include "scenes/tactics/presentation/Widgets.h"
#include "strike/Kelvane4/GameUICtrl.h"
#include "strike/Kelvane4/GameoverUICtrl.h"

#include <cmath>
#include <memory>

namespace scenes::strike {
namespace {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::Transform;
using engine::Vector2;
namespace palette = presentation::palette;

const Color ArrowColor{1.0f, 0.8f, 0.15f};
const Color WindowColor{0.35f, 1.0f, 0.45f, 0.3f};
const Color ReplayRed{0.9f, 0.15f, 0.12f, 0.92f};

// Pixels of the HUD arrow, which stands on its pivot over the target's head: upright, it points
// the way the striker faces, and the further it leans the further the striker would turn.
constexpr Vector2 ArrowSize{34.0f, 86.0f};

// Painted at exactly ArrowSize, so it shows without scaling. The head's tip is at y 83 and its
// back overlaps the shaft's end at 58, which leaves no gap between them.
std::shared_ptr<engine::Sprite> arrowPicture() {
    static const std::shared_ptr<engine::Sprite> made = [] {
        tactics::PixelPainter painter("hudArrow", 34, 86);
        painter.line({17, 6}, {17, 58}, 7.0f, ArrowColor);
        painter.arrowHead({17, 83}, {0, 1}, 27.0f, 28.0f, ArrowColor);
        return engine::Sprite::fromTexture("hudArrow", painter.texture());
    }();
    return made;
}

// The arc of angles the arrow strikes in: the striker's aim cone of 15 degrees either way.
std::shared_ptr<engine::Sprite> strikeWindowPicture() {
    static const std::shared_ptr<engine::Sprite> made = [] {
        constexpr float Reach = 86.0f;
        // 86 * tan(15 degrees) is about 23, so the wedge spans x 1 to 47 and just fits the
        // picture's 48 pixels. A wider cone needs a wider picture, and the same new size in
        // buildAimingArrow: at 20 degrees the spread would be about 31 and the edges would be cut
        // off.
        const float spread = Reach * std::tan(15.0f * engine::Mathf::Deg2Rad);
        tactics::PixelPainter painter("strikeWindow", 48, 88);
        painter.triangle({24, 1}, {24.0f - spread, 1.0f + Reach}, {24.0f + spread, 1.0f + Reach}, WindowColor);
        return engine::Sprite::fromTexture("strikeWindow", painter.texture());
    }();
    return made;
}

// Returns the text, not its backing; a caller that wants the whole badge goes up to the text's
// parent.
engine::Text* badge(const std::string& name, Transform* parent, const WidgetSpec& place, const std::string& text,
                    int fontSize) {
    engine::Image* backing = makeImage(name, parent, place, palette::Backing);
    return makeText(name + "Text", backing->transform(), stretched(), text, fontSize);
}

void buildAimingArrow(Kelvane4::GameUICtrl& hud, Transform* layer) {
    GameObject* root = makeWidget("ArrowRoot", layer, pinned(BottomLeft, Middle, {}, {10, 10}));
    widgets::picture("StrikeWindow", root->transform(), pinned(Middle, Bottom, {}, {48, 88}), strikeWindowPicture());
    // Only this empty widget turns. The window stays upright beside it under the root, and both
    // pictures stand on the same point, so the arrow's lean can be read against the wedge. The
    // arrow comes second to be drawn over the window.
    GameObject* turning = makeWidget("ArrowDir", root->transform(), centredOn(Middle, {0, 0}));
    widgets::picture("Arrow", turning->transform(), pinned(Middle, Bottom, {}, ArrowSize), arrowPicture());
    hud.arrowRoot = root;
    hud.arrowDir = turning;
    root->setActive(false);
}

void buildCoinBadge(Kelvane4::GameUICtrl& hud, Transform* layer) {
    engine::Image* backing = makeImage("CoinBadge", layer, pinned(TopRight, {-96, -12}, {190, 56}), palette::Backing);
    hud.goldIcon = widgets::picture("GoldIcon", backing->transform(), pinned(Left, {8, 0}, {44, 44}), icons::coin())
                       ->gameObject();
    // Aligned right, so a longer number grows towards the icon. Of the badge's 190 units the icon
    // takes 8 to 52 and the text 58 to 178.
    hud.coinText = makeText("CoinText", backing->transform(), pinned(Right, {-12, 0}, {120, 50}), "", 32, palette::Gold);
    hud.coinText->setAlignment(TextAnchor::MiddleRight);
}

void buildReplayBanner(Kelvane4::GameUICtrl& hud, Transform* layer) {
    // Starts 84 below the top edge, clear of the caption and coin badges, which end at 62 and 68.
    engine::Image* banner = makeImage("RecordUI", layer, pinned(Top, {0, -84}, {300, 56}), ReplayRed);
    banner->setRaycastTarget(false);
    makeText("RecordText", banner->transform(), stretched(), "REPLAY", 36);
    hud.recordUI = banner->gameObject();
    hud.recordUI->setActive(false);
}

} // namespace

Kelvane4::GameUICtrl& buildStrikeHud(Transform& canvas, const std::string& caption, const std::string& howTo) {
    GameObject* root = makeWidget("HUD", &canvas, stretched());
    auto& hud = *root->addComponent<Kelvane4::GameUICtrl>();
    Transform* layer = root->transform();
    // Drawn first, so the arrow stays under the HUD's badges.
    buildAimingArrow(hud, layer);
    hud.LevelText = badge("LevelText", layer, pinned(TopLeft, {12, -12}, {250, 50}), caption, 30);
    engine::Text* line = badge("HowToPlay", layer, pinned(BottomRight, {-12, 12}, {500, 36}), howTo, 18);
    // This strip is 500 wide, so its backing must not swallow touches meant for the fight.
    line->transform()->parent()->gameObject()->getComponent<engine::Image>()->setRaycastTarget(false);
    // The backing rather than the text, so that switching it off hides both.
    hud.levelProgressGo = line->transform()->parent()->gameObject();
    buildCoinBadge(hud, layer);
    buildReplayBanner(hud, layer);
    hud.userInfoUIRoot = makeWidget("UserInfo", layer, stretched());
    presentation::buildSettingsPanel(canvas, hud);
    return hud;
}

// Needs a HUD whose userInfoUIRoot is already set, as buildStrikeHud leaves it.
engine::VirtualJoystick* buildJoystick(Kelvane4::GameUICtrl& hud) {
    // Its disc takes the touches that start on it, so they steer and never strike or swipe.
    engine::Image* base = widgets::picture("Joystick", hud.userInfoUIRoot->transform(),
                                           pinned(BottomLeft, {24, 24}, {170, 170}), icons::dot(),
                                           Color{1.0f, 1.0f, 1.0f, 0.18f});
    base->setRaycastTarget(true);
    engine::Image* knob = widgets::picture("Knob", base->transform(), centredOn(Middle, {70, 70}), icons::dot(),
                                           Color{1.0f, 1.0f, 1.0f, 0.55f});
    auto* stick = base->gameObject()->addComponent<engine::VirtualJoystick>();
    auto* shown = base->gameObject()->addComponent<JoystickKnob>();
    shown->joystick = stick;
    // The cast is unchecked: it relies on UI widgets having a RectTransform as their transform.
    shown->knob = static_cast<engine::RectTransform*>(knob->transform());
    return stick;
}

Kelvane4::GameoverUICtrl& buildStrikeResultScreen(Transform& canvas) {
    auto& result = *presentation::buildResultBackdrop(canvas)->addComponent<Kelvane4::GameoverUICtrl>();
    presentation::buildResultWidgets(result, "PLAY AGAIN");
    return result;
}

void buildFightBanner(Transform& canvas) {
    // The cut-scene finds this by the name "FightBanner" directly under the canvas; under another
    // name or parent it would never appear.
    engine::Text* banner = makeText("FightBanner", &canvas, centredOn({0.5f, 0.62f}, {700, 140}), "FIGHT!", 110,
                                    palette::Gold);
    // Hidden by alpha, the value the opening's first track raises from 0.
    banner->setAlpha(0.0f);
}

} // namespace scenes::strike
