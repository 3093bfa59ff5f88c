/*
 * Turns the pointer, mouse or finger, into at most one card or fighter to tell about in each
 * frame. update() asks resting() for the point and whether UI covers it, then passes a target or
 * null to showCard() and showFighter(), where null closes what was open. Cards are found by a UI
 * racyast up the widget tree, fighters by projecting their figures to the screen. The touch fields
 * carry a press from its first frame to the later ones, and describedCard_ remembers the card last
 * told about.
 */
#include "tactics/presentation/BoardTooltip.h"

#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "tactics/board/GameCtrl.h"
#include "tactics/cards/CardGo.h"
#include "tactics/cards/CardPicker.h"
#include "tactics/fighters/Player.h"
#include "tactics/presentation/FighterLabel.h"
#include "tactics/presentation/GameUICtrl.h"
#include "tactics/presentation/GameoverUICtrl.h"
#include "tactics/presentation/IntentView.h"
#include "tactics/presentation/TimeLineCtrl.h"

#include <algorithm>
#include <limits>

namespace {

constexpr float FigureHeight = 1.8f; // world units, feet to crown
constexpr float PanelGap = 24.0f;    // screen pixels between the pointer and the panel

// Fighters are told about while the board is in view, the round goes on and no card is being
// aimed (the card's preview tells then).
bool boardInView() {
    if (!GameCtrl::Instance || (CardPicker::instance && CardPicker::instance->picked())) {
        return false;
    }
    if (GameoverUICtrl::instance && GameoverUICtrl::instance->gameoverRes != gameOverResult::none) {
        return false;
    }
    return !(TimeLineCtrl::instance && TimeLineCtrl::instance->playingSlowMotion());
}

// Gives an empty string when no intent is listed for this enemy, and describe() then leaves out
// the state line.
std::string intentOf(const Player& enemy) {
    if (!IntentView::instance) {
        return {};
    }
    for (const EnemyIntent& intent : IntentView::instance->intents()) {
        if (intent.enemy.get() == &enemy) {
            return "NEXT: " + IntentView::describe(intent);
        }
    }
    return {};
}

CardGo* cardUnder(engine::Vector2 at) {
    engine::Graphic* hit = engine::UiSystem::current().raycast(at);
    // The graphic hit may be a part nested inside the card, so the search climbs from it to the
    // nearest ancestor that holds a CardGo.
    for (engine::Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent()) {
        if (auto* card = t->gameObject()->getComponent<CardGo>()) {
            return card;
        }
    }
    return nullptr;
}

} // namespace

std::string BoardTooltip::describe(const Player& fighter) {
    std::string lines = fighterName(fighter) + "\n" + std::to_string(fighter.hp) + " / " +
                        std::to_string(fighter.maxhp) + " HP";
    std::string state;
    // The order of the tests decides: a fighter that is outside reads as knocked out even at 0 hit
    // points, and only one still standing gets its momentum or its intent.
    if (fighter.outside) {
        state = "KNOCKED OUT";
    } else if (fighter.hp <= 0) {
        state = "DOWN";
    } else if (!fighter.ai) {
        state = std::to_string(fighter.curAP.value()) + " MOMENTUM";
    } else {
        state = intentOf(fighter);
    }
    return state.empty() ? lines : lines + "\n" + state;
}

Player* BoardTooltip::fighterAt(engine::Vector2 point) {
    engine::Camera* camera = engine::Camera::main();
    GameCtrl* game = GameCtrl::Instance.get();
    if (!camera || !game) {
        return nullptr;
    }
    std::vector<Player*> fighters{game->mPlayer.get()};
    for (const engine::Ref<Player>& enemy : game->curEnemyList) {
        fighters.push_back(enemy.get());
    }
    Player* nearest = nullptr;
    float nearestDepth = std::numeric_limits<float>::max();
    for (Player* fighter : fighters) {
        if (!fighter || fighter->gameObject()->isDestroying()) {
            continue;
        }
        const engine::Vector3 feet = camera->worldToScreenPoint(fighter->transform()->position());
        const engine::Vector3 crown = camera->worldToScreenPoint(fighter->transform()->position() +
                                                                 engine::Vector3::up() * FigureHeight);
        const float height = crown.y - feet.y;
        // The hit box scales with the figure's height on the screen. With feet at y 100 and crown
        // at y 200, it reaches 20 pixels to each side and from y 95 to y 200. Feet behind the
        // camera or a height of zero or less rule the fighter out, as they give no usable box.
        const bool over = height > 0.0f && feet.z > 0.0f && std::abs(point.x - feet.x) <= 0.2f * height &&
                          point.y >= feet.y - 0.05f * height && point.y <= crown.y;
        if (over && feet.z < nearestDepth) {
            nearest = fighter;
            nearestDepth = feet.z;
        }
    }
    return nearest;
}

void BoardTooltip::update() {
    engine::Vector2 at;
    bool overUi = false;
    const bool rests = resting(at, overUi);
    showCard(rests && overUi && engine::Input::touchCount() == 0 ? cardUnder(at) : nullptr);
    showFighter(rests && !overUi && boardInView() ? fighterAt(at) : nullptr, at);
}

bool BoardTooltip::resting(engine::Vector2& at, bool& overUi) {
    const engine::EventSystem& ui = engine::EventSystem::current();
    if (engine::Input::touchCount() == 0) {
        touchOnBoard_ = false;
        if (!engine::Input::mousePresent()) {
            return false; // nothing points anywhere, so nothing is hit-tested
        }
        at = engine::Input::mousePosition();
        overUi = ui.isPointerOverGameObject();
        return true;
    }
    const engine::Touch touch = engine::Input::getTouch(0);
    const float now = engine::Time::realtimeSinceStartup();
    if (touch.phase == engine::TouchPhase::Began) {
        touchStart_ = now;
        touchFrom_ = touch.position;
        // A press is judged by where it began: one that starts on the UI never becomes a fighter's
        // tooltip, even if the finger slides onto the board.
        touchOnBoard_ = !ui.isPointerOverGameObject(touch.fingerId);
    }
    // Straying past the slop spoils the press for good. Moving back does not restore the flag;
    // only a new touch can.
    if (engine::Vector2::distance(touch.position, touchFrom_) > slop) {
        touchOnBoard_ = false;
    }
    at = touch.position;
    // The flag has already ruled out presses begun on the UI, so the point counts as being on the
    // board.
    overUi = false;
    return touchOnBoard_ && now - touchStart_ >= longPress;
}

// The card's text shows where a press shows it; the bubble is left alone while a finger holds
// a card, whose press manages it.
void BoardTooltip::showCard(CardGo* card) {
    // The bubble is placed and filled only when the card changes, not in every frame the pointer
    // rests on it.
    if (card == describedCard_.get()) {
        return;
    }
    GameUICtrl* hud = GameUICtrl::instance.get();
    if (describedCard_ && hud && engine::Input::touchCount() == 0) {
        hud->hideCardDescribe();
    }
    describedCard_ = card;
    if (card && hud && card->cardEntity) {
        // The bubble goes an eighth of the screen's height above the card, which is 135 pixels on
        // a screen 1080 high.
        const engine::Vector3 above =
            card->transform()->position() +
            engine::Vector3::up() * static_cast<float>(engine::Screen::height() / 8);
        hud->showCardDescribe(above, card->cardEntity->describe);
    }
}

void BoardTooltip::showFighter(Player* fighter, engine::Vector2 at) {
    if (!panel) {
        return;
    }
    engine::GameObject* shown = panel->gameObject();
    if (!fighter) {
        if (shown->activeSelf()) {
            shown->setActive(false);
        }
        return;
    }
    if (text) {
        std::string words = describe(*fighter);
        // Hit points and intents can change while the panel is open, so the words are rebuilt on
        // each call but set only when they differ.
        if (text->text() != words) {
            text->setText(words);
        }
    }
    if (!shown->activeSelf()) {
        shown->setActive(true);
    }
    // Beside the pointer, on whichever side keeps the panel on the screen.
    const engine::Rect box = panel->screenRect();
    const float width = box.width;
    const float height = box.height;
    // With a panel 300 wide on a 1920 screen and the pointer at 1700, the right side would end at
    // 2024, so the panel starts at 1376 on the left instead. If that falls below 0, the max
    // further down holds it at the left edge.
    float x = at.x + PanelGap;
    if (x + width > static_cast<float>(engine::Screen::width())) {
        x = at.x - PanelGap - width;
    }
    // The inner max keeps the upper bound from dropping below 0 when the panel is taller than the
    // screen; std::clamp requires its bounds in order.
    float y = std::clamp(at.y - height * 0.5f, 0.0f,
                         std::max(0.0f, static_cast<float>(engine::Screen::height()) - height));
    const engine::Vector2 pivot = panel->pivot();
    // x and y name the box's lower corner, but the position set is the pivot's, so the pivot's
    // share of the size is added: a pivot of 0.5 and a width of 300 add 150.
    panel->setPosition({std::max(x, 0.0f) + pivot.x * width, y + pivot.y * height, 0.0f});
}
