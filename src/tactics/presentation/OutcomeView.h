#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "tactics/cards/Card.h"
#include "tactics/fighters/CardOutcome.h"
#include "tactics/presentation/MarkerPool.h"

class CardGo;

// Shows, while a card is held over a cell (dragged there, or picked and aimed there), what
// playing it there would do, as the card's preview has it: the hit points each fighter would
// lose or win, a marker on every cell a fighter would be knocked onto or travel to, "OUT" on a
// door a fighter would leave through, and "NO EFFECT" where nothing would happen.
class OutcomeView : public engine::Component {
public:
    static inline engine::Ref<OutcomeView> instance;

    MarkerPool landings; // where a fighter would be knocked to
    MarkerPool travels;  // where the player's fighter would go
    MarkerPool labels;   // screen labels holding a Text
    engine::Color lossColor{1.0f, 0.35f, 0.3f, 1.0f};
    engine::Color gainColor{0.45f, 0.95f, 0.5f, 1.0f};
    engine::Color plainColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color landingColor{1.0f, 0.55f, 0.15f, 1.0f};
    engine::Color travelColor{0.3f, 0.7f, 1.0f, 1.0f};

    // The outcome shown now; empty while no card is held over a cell.
    const CardOutcome& shown() const { return shown_; }

    void awake() override;
    void start() override;
    void lateUpdate() override;

    void cardHeld(CardGo* card);
    void cardLet(CardGo* card);

private:
    void showFighter(const FighterOutcome& fighter);
    void showLabel(engine::Vector3 world, const std::string& text, engine::Color color);

    CardRef held_;
    CardOutcome shown_;
};
