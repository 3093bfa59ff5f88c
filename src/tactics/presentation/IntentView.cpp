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

// Asked for every frame of the player's turn, so it follows every card played, every knock-back
// and every enemy added; the forecast itself is made again only when one of those changed it.
// Arrows and rings lie on cells, which stay put while the forecast does: they are laid out again
// only for a new forecast. The labels follow the enemies and the camera, every frame.
void IntentView::lateUpdate() {
    const bool acting = playerCanAct();
    intents_ = acting ? &forecast_.current() : &none_;
    const bool remark = !acting || !marked_ || forecast_.remade();
    marked_ = acting;
    if (remark) {
        arrows.begin();
        targets.begin();
    }
    labels.begin();
    int order = 0;
    for (const EnemyIntent& intent : *intents_) {
        ++order;
        if (!intent.enemy || !intent.from) {
            continue;
        }
        if (remark) {
            mark(intent);
        }
        tag(intent, order);
    }
    if (remark) {
        arrows.end();
        targets.end();
    }
    labels.end();
}

void IntentView::mark(const EnemyIntent& intent) {
    if (!intent.target || intent.state == aiState::none) {
        return;
    }
    const engine::Color color = colorOf(intent);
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

void IntentView::tag(const EnemyIntent& intent, int order) {
    if (engine::GameObject* tag = labels.next()) {
        const engine::Vector3 over =
            intent.enemy->transform()->position() + engine::Vector3{0.0f, LabelHeight, 0.0f};
        placeBoardLabel(*tag, over, label(intent, order), colorOf(intent));
    }
}

// A punch in its colour, a step in its own, a wait in white.
engine::Color IntentView::colorOf(const EnemyIntent& intent) const {
    switch (intent.state) {
    case aiState::attack:
        return punchColor;
    case aiState::move:
        return stepColor;
    case aiState::none:
        break;
    }
    return engine::Color::white();
}
