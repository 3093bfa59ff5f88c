/*
 * Writes the board's HUD and handles the end-turn button. start() wires the button and subscribes
 * to curRound, so a change of round arrives in onRound() and becomes a fading banner. In the other
 * direction, endRoundBtnClick() checks whose turn it is, lets EndTurnCheck hold it, drops the hand
 * and asks GameCtrl for the next round. The show and hide methods serve callers such as
 * BoardTooltip.
 */
#include "tactics/presentation/GameUICtrl.h"

#include "core/LevelCtrl.h"
#include "engine/platform/Application.h"
#include "engine/scene/Collaborators.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "feedback/MusicCtrl.h"
#include "feedback/publicFun.h"
#include "tactics/board/GameCtrl.h"
#include "tactics/cards/CardsCtrl.h"
#include "tactics/fighters/Player.h"
#include "tactics/presentation/EndTurnCheck.h"
#include "tactics/presentation/GameoverUICtrl.h"

#include <algorithm>
#include <string>

namespace {

void setShown(engine::GameObject* object, bool shown) {
    if (object) {
        object->setActive(shown);
    }
}

void setHpShown(Player* fighter, bool shown) {
    if (!fighter) {
        return;
    }
    if (shown) {
        fighter->showHp();
    } else {
        fighter->hideHp();
    }
}

void setAllHpShown(bool shown) {
    GameCtrl* game = GameCtrl::Instance.get();
    if (!game) {
        return;
    }
    for (const engine::Ref<Player>& enemy : game->curEnemyList) {
        setHpShown(enemy.get(), shown);
    }
    setHpShown(game->mPlayer.get(), shown);
}

// The turns go on passing after the last blow, but once the result screen has its result no turn
// is played any more.
bool roundIsOver() {
    return GameoverUICtrl::instance && GameoverUICtrl::instance->gameoverRes != gameOverResult::none;
}

// The scene's question before the turn ends, when it has one, may hold the turn.
bool endTurnHeld() {
    return EndTurnCheck::instance && EndTurnCheck::instance->holdsTheTurn();
}

} // namespace

void GameUICtrl::awake() {
    instance = this;
}

// The coin label, the momentum label, the player's panel and the level progress are optional.
void GameUICtrl::start() {
    // Each of these is used somewhere in this class without a null check, so they are checked here
    // before their first use.
    engine::requireCollaborators(*this, {{"endRoundBtn", endRoundBtn},
                                         {"LevelText", LevelText},
                                         {"missionTitle", missionTitle},
                                         {"missionDescribe", missionDescribe},
                                         {"roundText", roundText},
                                         {"cardDescribeTran", cardDescribeTran},
                                         {"cardDescribeText", cardDescribeText},
                                         {"gridTipIcon", gridTipIcon}});
    endRoundBtn->onClick.add(this, &GameUICtrl::endRoundBtnClick);
    // Without a GameCtrl at this point no subscription is made, and changes of round bring up no
    // banner.
    if (GameCtrl::Instance) {
        roundSubscription_ =
            GameCtrl::Instance->curRound.subscribe([this](const roundEnum& round) { onRound(round); });
    }
    showCoins();
    const LevelCtrl& level = *LevelCtrl::Instance();
    LevelText->setText("LEVEL" + std::to_string(level.curLevel));
    missionTitle->setText(level.LevelTitle);
    missionDescribe->setText(level.LevelDescribe);
}

void GameUICtrl::showAllHpUI() {
    setAllHpShown(true);
}

void GameUICtrl::hideAllHpUI() {
    setAllHpShown(false);
}

void GameUICtrl::showCardDescribe(engine::Vector3 pos, const std::string& str) {
    // The bubble keeps clear of the left edge by a margin that grows with the screen's area, in
    // whole pixels.
    const int leftLimit = engine::Screen::width() * engine::Screen::height() / 5000;
    pos.x = std::max(pos.x, static_cast<float>(leftLimit));
    cardDescribeTran->setPosition(pos);
    cardDescribeText->setText(str);
    // Shown last, so the bubble does not appear with the previous card's place or text.
    setShown(cardDescribeTran->gameObject(), true);
}

void GameUICtrl::hideCardDescribe() {
    if (cardDescribeTran) {
        setShown(cardDescribeTran->gameObject(), false);
    }
}

void GameUICtrl::showGridTipUI(engine::Vector3 pos) {
    // Can be called again and again to move the icon; it is activated only when it was hidden.
    if (!gridTipIcon->activeSelf()) {
        gridTipIcon->setActive(true);
    }
    gridTipIcon->transform()->setPosition(pos);
}

void GameUICtrl::hideGridTipUI() {
    if (gridTipIcon->activeSelf()) {
        gridTipIcon->setActive(false);
    }
}

void GameUICtrl::endRoundBtnClick() {
    GameCtrl* game = GameCtrl::Instance.get();
    // The order of the tests matters: outside the player's turn the condition stops before
    // endTurnHeld(), so a click then neither opens the question nor cancels a picked card.
    if (game && game->curRound.value() == roundEnum::player && !endTurnHeld()) {
        // Reached only when the turn really ends; a held turn keeps its hand, since the player may
        // go back to it.
        if (CardsCtrl::Instance) {
            CardsCtrl::Instance->removeAllCurCard();
        }
        game->nextRound();
    }
    // The click sounds for every press, whether or not the turn ended. Confirming in the dialog
    // comes through here too and sounds it again.
    if (MusicCtrl::instance) {
        MusicCtrl::instance->PlayAudioEffect("click", 1.0f);
    }
}

void GameUICtrl::onRound(roundEnum round) {
    // A round of none is nobody's turn, so it leaves the banner as it was.
    if (round == roundEnum::none || roundIsOver()) {
        return;
    }
    // With none already turned away, whatever is not the enemy's round reads as the player's.
    roundText->setText(round == roundEnum::enemy ? "Enemy turn" : "Your turn");
    publicFun::Instance()->FadeEffect(roundText->gameObject());
}
