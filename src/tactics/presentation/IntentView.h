#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "tactics/fighters/EnemyIntent.h"
#include "tactics/presentation/MarkerPool.h"

#include <string>
#include <vector>

// Shows, during the player's turn, what each enemy will do in the coming enemies' turn, as the
// forecast has it after every card played: an arrow from the enemy to the cell it steps onto or
// to the fighter it punches, a marker on that cell, and a label over the enemy with its place in
// the order and its action.
class IntentView : public engine::Component {
public:
    static inline engine::Ref<IntentView> instance;

    MarkerPool arrows;  // of BoardArrow
    MarkerPool targets; // a ring lying on a cell
    MarkerPool labels;  // screen labels holding a Text
    engine::Color punchColor{0.95f, 0.25f, 0.2f, 1.0f};
    engine::Color stepColor{1.0f, 0.78f, 0.2f, 1.0f};

    // What the enemies will do, as shown now; empty while nothing is shown.
    const std::vector<EnemyIntent>& intents() const { return *intents_; }
    // "PUNCHES YOU FOR 8", "STEPS", "WAITS".
    static std::string describe(const EnemyIntent& intent);
    // The same in a word or two, after the enemy's place in the order: "1: PUNCH 8", "2: STEP".
    static std::string label(const EnemyIntent& intent, int order);

    void awake() override;
    void lateUpdate() override;

private:
    // The arrow and the ring of an enemy's punch or step, and the label over the enemy.
    void mark(const EnemyIntent& intent);
    void tag(const EnemyIntent& intent, int order);
    engine::Color colorOf(const EnemyIntent& intent) const;

    static inline const std::vector<EnemyIntent> none_;
    EnemyForecast forecast_;
    const std::vector<EnemyIntent>* intents_ = &none_;
    // Whether the arrows and rings show the kept forecast.
    bool marked_ = false;
};
