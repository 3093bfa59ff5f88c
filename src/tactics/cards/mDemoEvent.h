#pragma once

#include "engine/reactive/Event.h"

#include <string>

class CardGo;
class Player;

// The game-wide card events. They outlive the level scenes; handlers of destroyed owners (a round
// controller of an earlier level) are skipped.
class mDemoEvent {
public:
    static inline engine::Event<CardGo*> cardSelectEvent;
    static inline engine::Event<CardGo*> cardEndSelectEvent;
    static inline engine::Event<Player*, std::string> beAttackedAnim;
};
