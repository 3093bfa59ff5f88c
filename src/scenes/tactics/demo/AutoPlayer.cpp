/*
 * Plays the card levels by feeding finger touches to the input system, so its moves go through the
 * same widgets as a person's. playForever polls the game and starts either a turn or the way out
 * of a result screen. A turn repeats a cycle of scoring the hand against the board, dragging the
 * best card to its cell and waiting for the outcome, then presses the end-turn button. Routines
 * pause between steps and the level can change meanwhile, so game state is looked up again after
 * waits. Cards played are counted per level and filed with its result.
 */
#include "scenes/tactics/demo/AutoPlayer.h"

#include "core/LevelCtrl.h"
#include "engine/Runtime.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "tactics/board/GameCtrl.h"
#include "tactics/board/GridsCtrl.h"
#include "tactics/cards/CardGo.h"
#include "tactics/cards/CardsCtrl.h"
#include "tactics/cards/cardBtnEvent.h"
#include "tactics/fighters/Player.h"
#include "tactics/presentation/EndTurnCheck.h"
#include "tactics/presentation/GameUICtrl.h"
#include "tactics/presentation/GameoverUICtrl.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {

constexpr int DragFrames = 12;
constexpr int FingerId = 0;

// A widget without a RectTransform falls back on its position, taken as screen pixels.
engine::Vector2 screenCentreOf(const engine::GameObject& widget) {
    auto* rect = dynamic_cast<engine::RectTransform*>(widget.transform());
    return rect ? rect->screenRect().center() : widget.transform()->position().xy();
}

// Gives the largest int when no living enemy stands on a cell. score() subtracts two of these
// results taken from the same enemy list, so in that case they cancel to 0.
int distanceToNearestEnemy(const Grid& from) {
    int best = std::numeric_limits<int>::max();
    for (const engine::Ref<Player>& enemy : GameCtrl::Instance->curEnemyList) {
        if (enemy && enemy->curGrid && enemy->hp > 0) {
            best = std::min(best, GridsCtrl::getGridsDistance(from, *enemy->curGrid));
        }
    }
    return best;
}

// The cell a push or front kick would knock the victim onto, one step beyond it.
Grid* cellBeyond(const Grid& from, const Grid& victim) {
    // Reduces the offset to its sign on each axis: from (2, 3) with the victim at (2, 4) the cell
    // is (2, 5). A victim further off still gives a single step beyond it. The caller checks the
    // result for null.
    int dr = victim.x - from.x;
    int dc = victim.y - from.y;
    return GridsCtrl::Instance->GetGrid(victim.x + (dr > 0) - (dr < 0), victim.y + (dc > 0) - (dc < 0));
}

bool playersTurn() {
    return GameCtrl::Instance && GameCtrl::Instance->curRound.value() == roundEnum::player && GameCtrl::Instance->mPlayer &&
           GameCtrl::Instance->mPlayer->hp > 0;
}

// A result counts as shown once its panel has nearly faded in, not as soon as the outcome is set.
bool resultShown() {
    return GameoverUICtrl::instance && GameoverUICtrl::instance->gameoverRes != gameOverResult::none &&
           GameoverUICtrl::instance->cg && GameoverUICtrl::instance->cg->alpha() > 0.95f;
}

} // namespace

void AutoPlayer::start() { startRoutine(playForever()); }

std::vector<AutoPlayer::LevelResult> AutoPlayer::results() const {
    std::vector<LevelResult> all = finished;
    // A level whose result is showing is left out until leaveResultScreen files it. After that
    // `leaving_` keeps it from being listed again as the level in play while the screen goes away.
    if (GameCtrl::Instance && !resultShown() && !leaving_) {
        all.push_back(levelInPlay());
    }
    return all;
}

// The player's turns: the turn counter rises at every change of turn, from 1 in the enemies'
// opening turn, so the player's k-th turn has it at 2k.
AutoPlayer::LevelResult AutoPlayer::levelInPlay() const {
    LevelResult result;
    result.level = LevelCtrl::Instance()->curLevel;
    result.cardsPlayed = played_;
    if (GameCtrl* game = GameCtrl::Instance.get()) {
        // Integer division: counters 4 and 5 both give 2 turns, and the opening 1 gives 0.
        result.turns = game->roundCount / 2;
        result.hp = game->mPlayer ? std::max(game->mPlayer->hp, 0) : 0;
    }
    return result;
}

engine::Routine AutoPlayer::playForever() {
    while (true) {
        if (resultShown()) {
            co_await leaveResultScreen();
        } else if (playersTurn()) {
            co_await takeTurn();
        }
        // Paces the polling, and gives the loop a pause when neither branch applies, as in the
        // enemies' turn.
        co_await engine::wait(0.25f);
    }
}

engine::Routine AutoPlayer::takeTurn() {
    co_await settle(); // let the dealt hand slide in
    while (playersTurn() && !resultShown()) {
        // Chosen afresh after each card, since a play changes the hand, the momentum and the
        // board.
        Play play = bestPlay();
        // No play beat the starting score, so the turn ends with the cards still in hand.
        if (!play.card || !play.target) {
            break;
        }
        // The drag must start on the face, the child that carries the touch handler, not on the
        // card's root.
        auto* handle = play.card->gameObject()->getComponentInChildren<cardBtnEvent>();
        engine::Vector2 from = screenCentreOf(*handle->gameObject());
        engine::Vector3 to = engine::Camera::main()->worldToScreenPoint(play.target->transform()->position());
        // Read before the drag, because a card that is played is destroyed and can no longer be
        // asked.
        const CardEnum kind = play.card->cardEntity->card;
        co_await drag(from, to.xy());
        co_await settle();
        if (play.card && !play.card->gameObject()->isDestroying()) {
            break; // the drop did not take: trying it again would not either
        }
        ++played_[kind];
    }
    // Asked again because the last card may have ended the level or the turn.
    if (playersTurn() && !resultShown() && GameUICtrl::instance && GameUICtrl::instance->endRoundBtn) {
        co_await tap(screenCentreOf(*GameUICtrl::instance->endRoundBtn->gameObject()));
        // Asked whether to end the turn with momentum and a card left: it has weighed them already.
        if (EndTurnCheck* check = EndTurnCheck::instance.get(); check && check->isAsking() && check->endTurnBtn) {
            co_await tap(screenCentreOf(*check->endTurnBtn->gameObject()));
        }
    }
}

engine::Routine AutoPlayer::leaveResultScreen() {
    co_await engine::wait(1.0f);
    // Fetched after the wait, so a screen that went away in that second is noticed.
    GameoverUICtrl* screen = GameoverUICtrl::instance.get();
    if (!screen) {
        co_return; // the level changed while the result was read
    }
    bool won = screen->gameoverRes == gameOverResult::win;
    engine::Button* next = won ? screen->nextBtn.get() : screen->restartBtn.get();
    // Taken before the counts are cleared and before the tap, which can replace the level these
    // numbers come from.
    LevelResult result = levelInPlay();
    result.outcome = won ? LevelResult::Outcome::won : LevelResult::Outcome::lost;
    finished.push_back(result);
    played_.clear();
    engine::Log::debug(std::string("autoplay: level ") + (won ? "won" : "lost"));
    leaving_ = true;
    if (next) {
        co_await tap(screenCentreOf(*next->gameObject()));
    }
    // Leaves time for the next level to replace this one before `leaving_` drops and the level in
    // play is listed again.
    co_await engine::wait(2.0f);
    leaving_ = false;
}

engine::Routine AutoPlayer::drag(engine::Vector2 from, engine::Vector2 to) {
    engine::InputSystem& input = engine::Runtime::current().input();
    input.touchBegan(FingerId, from);
    for (int i = 1; i <= DragFrames; ++i) {
        co_await engine::nextFrame();
        // One step per frame, so the drag is seen as movement: step 3 of 12 is a quarter of the
        // way, step 12 exactly at `to`.
        input.touchMoved(FingerId, engine::Vector2::lerp(from, to, static_cast<float>(i) / DragFrames));
    }
    co_await engine::nextFrame();
    input.touchEnded(FingerId, to);
    // Gives the release a frame to be handled before the caller goes on.
    co_await engine::nextFrame();
}

engine::Routine AutoPlayer::tap(engine::Vector2 at) {
    engine::InputSystem& input = engine::Runtime::current().input();
    input.touchBegan(FingerId, at);
    // Press and release fall in different frames, so that both can be noticed.
    co_await engine::nextFrame();
    input.touchEnded(FingerId, at);
    co_await engine::nextFrame();
}

engine::Routine AutoPlayer::settle() {
    co_await engine::wait(settleTime);
    // Slow motion means a blow's cut-scene is still playing.
    co_await engine::waitUntil([] { return engine::Time::timeScale() >= 1.0f; });
}

// Tries each affordable card on each cell it can reach and keeps the highest score. Only a
// strictly higher score replaces the best, so on a tie the first one found stays. With no player,
// cell or hand it returns an empty play, which ends the turn.
AutoPlayer::Play AutoPlayer::bestPlay() const {
    Play best;
    Player* player = GameCtrl::Instance->mPlayer.get();
    if (!player || !player->curGrid || !CardsCtrl::Instance || !CardsCtrl::Instance->cardsContent) {
        return best;
    }
    GridsCtrl* board = GridsCtrl::Instance.get();
    for (engine::Transform* slot : CardsCtrl::Instance->cardsContent->transform()->children()) {
        auto* card = slot->gameObject()->getComponent<CardGo>();
        if (!card || !card->cardEntity || !player->enoughAP(card->cardEntity->AP)) {
            continue;
        }
        GridList area = board->tipArea1(*card->cardEntity, *player->curGrid);
        // Ended straight after the query, so no card's area is still open when the next card is
        // asked about.
        board->endTipArea();
        for (const engine::Ref<Grid>& cell : area) {
            float value = score(*card, *cell);
            if (value > best.score) {
                best = {card, cell, value};
            }
        }
    }
    return best;
}

// Weighs a play in points of damage, less 0.3 per momentum spent. Attack 10 at cost 2 on an enemy
// with 8 hp scores 10 + 30 - 0.6 = 39.4, as a kill adds 30. Knocking the victim onto a door adds
// 100, which outweighs a kill; without a door a push or front kick adds just 1.
float AutoPlayer::score(const CardGo& card, const Grid& target) const {
    const Card& entity = *card.cardEntity;
    const Grid& from = *GameCtrl::Instance->mPlayer->curGrid;
    float cost = 0.3f * static_cast<float>(entity.AP);
    if (target.gridTypee == GridType::enemy) {
        auto* victim = target.onGo ? target.onGo->getComponent<Player>() : nullptr;
        float value = static_cast<float>(entity.attack);
        if (victim && victim->hp > 0 && victim->hp <= entity.attack) {
            value += 30.0f;
        }
        if (entity.card == CardEnum::Push || entity.card == CardEnum::Front_Kick) {
            Grid* beyond = cellBeyond(from, target);
            value += beyond && beyond->gridTypee == GridType::door ? 100.0f : 1.0f;
        }
        return value - cost;
    }
    if (&target == &from) {
        return 0.0f; // a slip on the spot only buys momentum
    }
    int before = distanceToNearestEnemy(from);
    int after = distanceToNearestEnemy(target);
    // Two points per cell gained on the nearest enemy and one more for ending next to it: going
    // from distance 4 to 1 at cost 2 scores 6 + 1 - 0.6 = 6.4. Moving away comes out negative.
    return static_cast<float>(before - after) * 2.0f + (after == 1 ? 1.0f : 0.0f) - cost;
}
