#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

// The keys and clicks of a tactics level beyond the drag, in one place so that one press does
// one thing: while the end-turn question is open, E, Space or Enter end the turn and a right
// click keeps playing; while a slow-motion clip plays, a click, Space or Enter skips it; in the
// player's turn, 1 to 4 pick a card, the arrow keys and the pointer aim it, Enter or a click on a
// cell plays it, a right click lets it go, and E or Space end the turn.
class TacticsInput : public engine::Component {
public:
    static inline engine::Ref<TacticsInput> instance;

    // Screen pixels a click on the board may move between its press and its release.
    float clickSlop = 12.0f;

    // Esc: closes the end-turn question or lets a picked card go; false when there was neither,
    // and the game menu opens instead.
    bool escape();

    void awake() override;
    void update() override;

private:
    void answerQuestion();
    void skipSlowMotion();
    void playersKeys();
    void boardPointer();

    engine::Vector2 pressedAt_;
    bool pressOnBoard_ = false;
    engine::Vector2 lastMouse_;
};
