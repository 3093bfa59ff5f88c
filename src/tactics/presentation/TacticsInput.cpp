/*
 * Reads keys and mouse each frame and passes them to one handler, chosen in order: the open
 * question, the slow-motion clip, then the player's turn. Space has a meaning in all three, and
 * the single choice keeps one press from being used twice. In the player's turn the keys come
 * first, then the pointer, which matters only with a card picked. The mouse position and the press
 * flag are kept between frames to tell movement and clicks.
 */
#include "tactics/presentation/TacticsInput.h"

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "tactics/cards/CardGo.h"
#include "tactics/cards/CardPicker.h"
#include "tactics/presentation/EndTurnCheck.h"
#include "tactics/presentation/GameUICtrl.h"
#include "tactics/presentation/PlayersTurn.h"
#include "tactics/presentation/TimeLineCtrl.h"

using engine::Input;
using engine::KeyCode;

namespace {

constexpr int RightButton = 1;

bool enterDown() {
    return Input::getKeyDown(KeyCode::Return) || Input::getKeyDown(KeyCode::KeypadEnter);
}
bool endTurnKeyDown() {
    return Input::getKeyDown(KeyCode::E) || Input::getKeyDown(KeyCode::Space);
}

bool asking() {
    return EndTurnCheck::instance && EndTurnCheck::instance->isAsking();
}
bool slowMotion() {
    return TimeLineCtrl::instance && TimeLineCtrl::instance->playingSlowMotion();
}

} // namespace

void TacticsInput::awake() {
    instance = this;
}

bool TacticsInput::escape() {
    if (asking()) {
        // The question goes first, and cancel() is not called for the same press.
        EndTurnCheck::instance->keepPlaying();
        return true;
    }
    return CardPicker::instance && CardPicker::instance->cancel();
}

void TacticsInput::update() {
    if (asking()) {
        answerQuestion();
    } else if (slowMotion()) {
        skipSlowMotion();
    } else if (playerCanAct()) {
        playersKeys();
        boardPointer();
    }
    // Updated in every mode, so movement made during a question or a clip does not aim a card
    // afterwards.
    lastMouse_ = Input::mousePosition();
    // Cleared after boardPointer(), which still needs the flag in the frame of the release.
    if (!Input::getMouseButton(0)) {
        pressOnBoard_ = false;
    }
}

void TacticsInput::answerQuestion() {
    if (endTurnKeyDown() || enterDown()) {
        EndTurnCheck::instance->endTurn();
    } else if (Input::getMouseButtonDown(RightButton)) {
        EndTurnCheck::instance->keepPlaying();
    }
}

void TacticsInput::skipSlowMotion() {
    if (Input::getMouseButtonDown(0) || Input::getKeyDown(KeyCode::Space) || enterDown()) {
        TimeLineCtrl::instance->skipSlowMotion();
    }
}

void TacticsInput::playersKeys() {
    CardPicker* picker = CardPicker::instance.get();
    if (!picker) {
        return;
    }
    const KeyCode cardKeys[] = {KeyCode::Alpha1, KeyCode::Alpha2, KeyCode::Alpha3, KeyCode::Alpha4};
    for (int i = 0; i < 4; ++i) {
        if (Input::getKeyDown(cardKeys[i])) {
            // Keys 1 to 4 give positions 0 to 3.
            picker->pickAt(i);
        }
    }
    const struct {
        KeyCode key;
        engine::Vector2 way;
    } arrows[] = {{KeyCode::LeftArrow, {-1, 0}},
                  {KeyCode::RightArrow, {1, 0}},
                  {KeyCode::UpArrow, {0, 1}},
                  {KeyCode::DownArrow, {0, -1}}};
    for (const auto& arrow : arrows) {
        if (Input::getKeyDown(arrow.key)) {
            picker->aimToward(arrow.way);
        }
    }
    if (enterDown()) {
        picker->playAimed();
    }
    if (Input::getMouseButtonDown(RightButton)) {
        picker->cancel();
    }
    if (endTurnKeyDown() && GameUICtrl::instance) {
        GameUICtrl::instance->endRoundBtnClick();
    }
}

// A click on the board plays the picked card there; the pointer over the board aims it.
void TacticsInput::boardPointer() {
    CardPicker* picker = CardPicker::instance.get();
    if (!picker || !picker->picked()) {
        return;
    }
    const engine::EventSystem& ui = engine::EventSystem::current();
    const engine::Vector2 mouse = Input::mousePosition();
    // A resting mouse leaves the aim alone, so the arrow keys can move it without being overruled.
    if (!(mouse == lastMouse_) && !ui.isPointerOverGameObject()) {
        picker->aimAtPointer(mouse);
    }
    if (Input::getMouseButtonDown(0)) {
        pressOnBoard_ = !ui.isPointerOverGameObject();
        pressedAt_ = mouse;
    }
    // From (100, 100) to (106, 108) is 10 pixels, within the default 12, so it counts as a click;
    // a press begun over the UI does not.
    if (Input::getMouseButtonUp(0) && pressOnBoard_ &&
        engine::Vector2::distance(mouse, pressedAt_) <= clickSlop) {
        picker->clickBoard(mouse);
    }
}
