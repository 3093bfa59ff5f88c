#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace engine {
class Button;
class Text;
} // namespace engine

// Asks once before the turn ends while the fighter still has momentum and a card of the hand it
// can pay for and play somewhere, unless the player has switched the question off.
class EndTurnCheck : public engine::Component {
public:
    static inline engine::Ref<EndTurnCheck> instance;

    engine::Ref<engine::GameObject> dialog;
    engine::Ref<engine::Text> message;
    engine::Ref<engine::Button> endTurnBtn;
    engine::Ref<engine::Button> keepPlayingBtn;

    // Called as the turn is about to end: lets a picked card go, and opens the question (true)
    // when it has to be asked, which holds the turn.
    bool holdsTheTurn();
    bool isAsking() const;
    // The question's answers: end the turn after all, or go back to it.
    void endTurn();
    void keepPlaying();
    // The fighter's momentum, and whether a card of the hand can be paid for and played.
    static bool cardLeftToPlay();

    void awake() override;
    void start() override;

private:
    bool answered_ = false;
};
