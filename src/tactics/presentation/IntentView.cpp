#include "tactics/presentation/IntentView.h"

#include "tactics/fighters/Player.h"
#include "tactics/presentation/BoardArrow.h"
#include "tactics/presentation/BoardMarks.h"
#include "tactics/presentation/PlayersTurn.h"

void IntentView::awake() {
    instance = this;
}

std::string IntentView::describe(const EnemyIntent& intent) {
    switch (intent.state) {
    case aiState::attack:
        return intent.squaresUp ? "FACES YOU" : "PUNCHES YOU FOR " + std::to_string(intent.damage);
    case aiState::move:
        return "STEPS";
    case aiState::none:
        break;
    }
    return "WAITS";
}

std::string IntentView::label(const EnemyIntent& intent, int order) {
    std::string action = "WAIT";
    if (intent.state == aiState::attack) {
        action = intent.squaresUp ? "FACE YOU" : "PUNCH " + std::to_string(intent.damage);
    } else if (intent.state == aiState::move) {
        action = "STEP";
    }
    return std::to_string(order) + ": " + action;
}

// Computed every frame of the player's turn, so it follows every card played, every knock-back
// and every enemy added.
void IntentView::lateUpdate() {
    intents_.clear();
    if (playerCanAct()) {
        intents_ = forecastEnemyTurn();
    }
    arrows.begin();
    targets.begin();
    labels.begin();
    int order = 0;
    for (const EnemyIntent& intent : intents_) {
        show(intent, ++order);
    }
    arrows.end();
    targets.end();
    labels.end();
}

void IntentView::show(const EnemyIntent& intent, int order) {
    if (!intent.enemy || !intent.from) {
        return;
    }
    const bool punch = intent.state == aiState::attack;
    const engine::Color color = punch ? punchColor : stepColor;
    if (intent.target && intent.state != aiState::none) {
        if (engine::GameObject* arrow = arrows.next()) {
            if (auto* shape = arrow->getComponent<BoardArrow>()) {
                shape->span(floorOf(*intent.from), floorOf(*intent.target), color);
            }
        }
        if (engine::GameObject* ring = targets.next()) {
            ring->transform()->setPosition(floorOf(*intent.target));
            paintShapes(*ring, color);
        }
    }
    if (engine::GameObject* tag = labels.next()) {
        const engine::Vector3 over =
            intent.enemy->transform()->position() + engine::Vector3{0.0f, LabelHeight, 0.0f};
        placeBoardLabel(*tag, over, label(intent, order),
                        intent.state == aiState::none ? engine::Color::white() : color);
    }
}
