/*
 * Rebuilds the preview of the held card every frame. Card events only set or clear held_;
 * lateUpdate() then asks the player for the outcome and draws it through three marker pools. The
 * pools are opened and closed even when nothing is aimed, which is what hides the markers of the
 * frame before.
 */
#include "tactics/presentation/OutcomeView.h"

#include "tactics/board/GameCtrl.h"
#include "tactics/cards/CardGo.h"
#include "tactics/cards/mDemoEvent.h"
#include "tactics/fighters/Player.h"
#include "tactics/presentation/BoardMarks.h"
#include "tactics/presentation/PlayersTurn.h"

namespace {

engine::Vector3 over(const engine::Vector3& feet) {
    return feet + engine::Vector3{0.0f, LabelHeight, 0.0f};
}

std::string signedNumber(int value) {
    // The minus sign comes from to_string: 3 gives "+3", -5 gives "-5" and 0 gives "0".
    return (value > 0 ? "+" : "") + std::to_string(value);
}

} // namespace

void OutcomeView::awake() {
    instance = this;
}

void OutcomeView::start() {
    mDemoEvent::cardSelectEvent.add(this, &OutcomeView::cardHeld);
    mDemoEvent::cardEndSelectEvent.add(this, &OutcomeView::cardLet);
}

// Raised by the press, every drag step and a pick.
void OutcomeView::cardHeld(CardGo* card) {
    // Keeps the card's entity rather than the CardGo; a null card ends the preview.
    held_ = card ? card->cardEntity : nullptr;
}

// The release, played or not: the last aim of the card is no longer a preview.
void OutcomeView::cardLet(CardGo*) {
    held_ = nullptr;
}

void OutcomeView::lateUpdate() {
    // Cleared first, so that shown() is empty whenever the checks below fail.
    shown_ = {};
    GridsCtrl* board = GridsCtrl::Instance.get();
    Player* player = GameCtrl::Instance ? GameCtrl::Instance->mPlayer.get() : nullptr;
    // These checks mean that previewCard gets at least one cell, and that selectGrid is set when
    // the NO EFFECT label is placed over it.
    const bool aimed = held_ && board && board->selectGrid && !board->selectGridList.empty();
    if (aimed && player && playerCanAct()) {
        shown_ = player->previewCard(*held_, board->selectGridList);
    }
    landings.begin();
    travels.begin();
    labels.begin();
    for (const FighterOutcome& fighter : shown_.fighters) {
        if (fighter.changes()) {
            showFighter(fighter);
        }
    }
    if (aimed && player && shown_.momentumGained > 0) {
        showLabel(over(player->transform()->position()), signedNumber(shown_.momentumGained) + " MOMENTUM",
                  gainColor);
    } else if (aimed && player && shown_.noEffect()) {
        showLabel(over(board->selectGrid->transform()->position()), "NO EFFECT", plainColor);
    }
    landings.end();
    travels.end();
    labels.end();
}

void OutcomeView::showFighter(const FighterOutcome& fighter) {
    if (!fighter.fighter) {
        return;
    }
    // Hit points going from 20 to 12 give -8, drawn as "-8 HP" in lossColor; an unchanged fighter
    // gets no such label.
    const int change = fighter.hpAfter - fighter.hpBefore;
    if (change != 0) {
        std::string text = signedNumber(change) + " HP";
        if (fighter.knockedOut()) {
            text += "  KO";
        }
        showLabel(over(fighter.fighter->transform()->position()), text, change < 0 ? lossColor : gainColor);
    }
    for (const engine::Ref<Grid>& landing : fighter.landings) {
        if (!landing) {
            continue;
        }
        // Without a template the marker is skipped, but a door cell still asks for its label.
        if (engine::GameObject* marker = landings.next()) {
            marker->transform()->setPosition(floorOf(*landing));
            paintShapes(*marker, landingColor);
        }
        if (landing->gridTypee == GridType::door) {
            showLabel(floorOf(*landing) + engine::Vector3{0.0f, 1.0f, 0.0f}, "OUT", landingColor);
        }
    }
    if (fighter.movesTo) {
        if (engine::GameObject* marker = travels.next()) {
            marker->transform()->setPosition(floorOf(*fighter.movesTo));
            paintShapes(*marker, travelColor);
        }
    }
}

void OutcomeView::showLabel(engine::Vector3 world, const std::string& text, engine::Color color) {
    if (engine::GameObject* label = labels.next()) {
        placeBoardLabel(*label, world, text, color, PreviewRaise);
    }
}
