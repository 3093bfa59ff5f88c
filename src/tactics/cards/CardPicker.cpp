#include "tactics/cards/CardPicker.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "feedback/MusicCtrl.h"
#include "tactics/board/GameCtrl.h"
#include "tactics/cards/CardGo.h"
#include "tactics/cards/CardsCtrl.h"
#include "tactics/cards/cardBtnEvent.h"
#include "tactics/cards/mDemoEvent.h"
#include "tactics/fighters/Player.h"
#include "tactics/presentation/PlayersTurn.h"

#include <cmath>
#include <limits>

namespace {

engine::Vector2 screenPointOf(const Grid& cell) {
    return engine::Camera::main()->worldToScreenPoint(cell.transform()->position()).xy();
}

} // namespace

void CardPicker::awake() {
    instance = this;
}

void CardPicker::start() {
    mDemoEvent::cardSelectEvent.add(this, &CardPicker::cardSelected);
    mDemoEvent::cardEndSelectEvent.add(this, &CardPicker::cardReleased);
}

// A pick lasts while the player can act with it. Its reach is not cleared here: a released pick
// that no click followed was ended by a drag, which cleared it, and once the turn is over the
// board shows the enemies' reach.
void CardPicker::update() {
    if (releasedPicked_ || (picked_ && (picked_->gameObject()->isDestroying() || !playerCanAct()))) {
        forget();
    }
}

void CardPicker::cardTapped(CardGo& card) {
    if (!playerCanAct()) {
        return;
    }
    if (picked_.get() == &card) {
        cancel();
        return;
    }
    pick(card);
}

bool CardPicker::pickAt(int index) {
    if (!playerCanAct() || !CardsCtrl::Instance) {
        return false;
    }
    std::vector<CardGo*> row = CardsCtrl::Instance->handWidgets();
    if (index < 0 || index >= static_cast<int>(row.size())) {
        return false;
    }
    cardTapped(*row[static_cast<std::size_t>(index)]);
    return true;
}

void CardPicker::pick(CardGo& card) {
    cancel();
    if (MusicCtrl::instance) {
        MusicCtrl::instance->PlayAudioEffect("click", 1.0f);
    }
    picked_ = &card;
    if (cardBtnEvent* button = pressable()) {
        button->measureTipDistance();
    }
    if (GridsCtrl* board = GridsCtrl::Instance.get()) {
        board->selectGrid = nullptr;
        board->selectGridList = {};
    }
    raising_ = true;
    mDemoEvent::cardSelectEvent.raise(&card); // the reach shows, the card is marked selected
    raising_ = false;
}

bool CardPicker::cancel() {
    if (!picked_) {
        return false;
    }
    if (GridsCtrl* board = GridsCtrl::Instance.get()) {
        board->endTipArea();
        board->selectGrid = nullptr;
        board->selectGridList = {};
    }
    if (CardsCtrl::Instance) {
        CardsCtrl::Instance->endSelectCardGo(picked_.get());
    }
    forget();
    return true;
}

void CardPicker::forget() {
    picked_.reset();
    aimed_.reset();
    releasedPicked_ = false;
}

void CardPicker::aim(Grid* cell) {
    cardBtnEvent* button = pressable();
    if (!button) {
        return;
    }
    aimed_ = cell;
    button->aimAt(cell);
}

void CardPicker::aimAtPointer(engine::Vector2 screenPoint) {
    if (cardBtnEvent* button = pressable()) {
        Grid* under = button->targetAt(screenPoint);
        if (under != aimed_.get()) {
            aim(under);
        }
    }
}

// Of the cells lying within 60 degrees of the direction, the nearest, counting a cell off the
// direction's line as twice as far.
void CardPicker::aimToward(engine::Vector2 direction) {
    GridsCtrl* board = GridsCtrl::Instance.get();
    Player* player = GameCtrl::Instance ? GameCtrl::Instance->mPlayer.get() : nullptr;
    const Grid* from = aimed_ ? aimed_.get() : (player ? player->curGrid.get() : nullptr);
    if (!picked_ || !board || !from || !engine::Camera::main()) {
        return;
    }
    const engine::Vector2 origin = screenPointOf(*from);
    const engine::Vector2 way = direction.normalized();
    Grid* best = nullptr;
    float bestCost = std::numeric_limits<float>::max();
    for (const engine::Ref<Grid>& cell : board->tipGridlist) {
        if (!cell || cell.get() == aimed_.get()) {
            continue;
        }
        const engine::Vector2 offset = screenPointOf(*cell) - origin;
        const float along = engine::Vector2::dot(offset, way);
        const float across = std::fabs(offset.x * way.y - offset.y * way.x);
        if (along <= 0.0f || across > along * 1.74f) {
            continue;
        }
        const float cost = along + 2.0f * across;
        if (cost < bestCost) {
            bestCost = cost;
            best = cell.get();
        }
    }
    if (best) {
        aim(best);
    }
}

bool CardPicker::playAimed() {
    CardGo* card = picked_.get();
    Grid* target = aimed_.get();
    if (!card || !target || !playerCanAct()) {
        return false;
    }
    aim(target);
    forget();
    raising_ = true;
    mDemoEvent::cardEndSelectEvent.raise(card); // pays and plays it, as at the end of a drag
    raising_ = false;
    return true;
}

bool CardPicker::clickBoard(engine::Vector2 screenPoint) {
    cardBtnEvent* button = pressable();
    Grid* target = button ? button->targetAt(screenPoint) : nullptr;
    if (!target) {
        return false;
    }
    aim(target);
    return playAimed();
}

cardBtnEvent* CardPicker::pressable() const {
    return picked_ ? picked_->gameObject()->getComponentInChildren<cardBtnEvent>() : nullptr;
}

// Another card pressed for a drag takes the reach over: the pick goes without clearing it.
void CardPicker::cardSelected(CardGo* card) {
    if (!raising_ && picked_ && card != picked_.get()) {
        forget();
    }
}

void CardPicker::cardReleased(CardGo* card) {
    if (!raising_ && picked_ && card == picked_.get()) {
        releasedPicked_ = true;
    }
}
