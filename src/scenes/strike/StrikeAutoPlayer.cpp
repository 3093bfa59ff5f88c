/*
 * Plays the strike game by itself through simulated touches and keys, so the game gets its input
 * by the usual route. One endless routine picks each turn between leaving a shown result screen
 * and playing a frame of the fight. In the fight it taps when the current heading suits the aim,
 * which is to hit when playing to win and to miss otherwise, and in between it steers towards the
 * nearest enemy. The flag for the held stick is shared by these steps, so that a touch is begun
 * once and ended once.
 */
#include "scenes/strike/StrikeAutoPlayer.h"

#include "engine/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/VirtualJoystick.h"
#include "engine/math/Quaternion.h"
#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "strike/Kelvane4/GameCtrl.h"
#include "strike/Kelvane4/GameUICtrl.h"
#include "strike/Kelvane4/GameoverUICtrl.h"
#include "strike/Kelvane4/Player.h"
#include "strike/Kelvane4/RecordCtrl.h"

#include <algorithm>

namespace scenes::strike {
namespace {

using Kelvane4::ArrowType;
using Kelvane4::GameCtrl;
using Kelvane4::Player;
using engine::Vector2;
using engine::Vector3;

// Two finger ids, so that a tap is never taken for a move of the held stick.
constexpr int TapFinger = 0;
constexpr int StickFinger = 1;

engine::InputSystem& input() { return engine::Runtime::current().input(); }

// Waits for the screen to be almost fully faded in, so the result isn't acted on while it is still
// appearing.
bool resultShown() {
    Kelvane4::GameoverUICtrl* screen = Kelvane4::GameoverUICtrl::instance.get();
    return screen && screen->gameoverRes != gameOverResult::none && screen->cg && screen->cg->alpha() > 0.95f;
}

// A widget without a RectTransform falls back to the x and y of its position.
Vector2 centreOf(const engine::GameObject& widget) {
    auto* rect = dynamic_cast<engine::RectTransform*>(widget.transform());
    return rect ? rect->screenRect().center() : widget.transform()->position().xy();
}

// Away from every HUD widget that takes touches.
Vector2 openGround() {
    return {static_cast<float>(engine::Screen::width()) * 0.5f, static_cast<float>(engine::Screen::height()) * 0.45f};
}

float degreesOff(const Player& striker, const Player& enemy, Vector3 heading) {
    return Vector3::angle(enemy.transform()->position() - striker.transform()->position(), heading);
}

} // namespace

void StrikeAutoPlayer::start() { startRoutine(playForever()); }

engine::Routine StrikeAutoPlayer::playForever() {
    while (true) {
        if (resultShown()) {
            letGoOfTheStick();
            co_await leaveResultScreen();
        } else if (GameCtrl* game = GameCtrl::Instance.get(); game && game->mPlayer) {
            co_await fight(game);
        }
        // Waits a frame on every pass, even when there was nothing to do; otherwise the loop would
        // never give control back.
        co_await engine::nextFrame();
    }
}

// One frame's play: a tap when it pays, the stick held towards the nearest enemy otherwise.
engine::Routine StrikeAutoPlayer::fight(engine::Ref<GameCtrl> game) {
    // During a replay, or with no enemies left, the stick is released so that no touch stays held.
    const bool replaying = Kelvane4::RecordCtrl::instance && Kelvane4::RecordCtrl::instance->recording;
    if (replaying || game->curEnemys.empty()) {
        letGoOfTheStick();
        co_return;
    }
    const bool noArrowComes = game->joystick && game->arrowType == ArrowType::UI;
    // Reached only when not playing to win, where the stick is never steered. Q goes down in one
    // frame and up in the next, so the press lasts long enough to be seen.
    if (!playingToWin() && noArrowComes && !Kelvane4::GameUICtrl::instance->arrowRotate &&
        game->mPlayer->curPlayerState != Kelvane4::PlayerState::Attack) {
        input().keyDown(engine::KeyCode::Q);
        co_await engine::nextFrame();
        input().keyUp(engine::KeyCode::Q);
        co_return;
    }
    if (tapPays(*game)) {
        // The stick is let go before the tap, so the two touches don't overlap.
        letGoOfTheStick();
        ++strikes;
        co_await tap(openGround());
        co_return;
    }
    if (game->joystick && playingToWin()) {
        steer(*game);
    }
}

// Pays only while an arrow is sweeping. With an attack offset of 30 and a margin of 5, say,
// playing to win needs an enemy within 25 degrees, and playing to lose needs all of them beyond
// 40. Headings in between are left alone, since the arrow may move on before the tap lands.
bool StrikeAutoPlayer::tapPays(const GameCtrl& game) const {
    const Player& striker = *game.mPlayer;
    const bool sweeping = game.arrowType == ArrowType::UI       ? Kelvane4::GameUICtrl::instance->arrowRotate
                          : game.arrowType == ArrowType::Player ? striker.arrowRotate
                                                                : false;
    if (!sweeping) {
        return false;
    }
    const Vector3 heading = headingOnTap(game);
    const float cone = static_cast<float>(striker.attackAngleOffset);
    if (!playingToWin()) {
        // An enemy that is gone counts as missed, so it doesn't hold back a losing tap.
        return std::all_of(game.curEnemys.begin(), game.curEnemys.end(), [&](const engine::Ref<Player>& enemy) {
            return !enemy || degreesOff(striker, *enemy, heading) > cone + 2.0f * aimMargin;
        });
    }
    // With the UI arrow only the current target counts; with the player's arrow any enemy in the
    // cone will do.
    if (game.arrowType == ArrowType::UI) {
        return game.curTargetEnemy && degreesOff(striker, *game.curTargetEnemy, heading) <= cone - aimMargin;
    }
    return std::any_of(game.curEnemys.begin(), game.curEnemys.end(), [&](const engine::Ref<Player>& enemy) {
        return enemy && degreesOff(striker, *enemy, heading) <= cone - aimMargin;
    });
}

// The player's arrow gives the heading directly as the entity's forward. The UI arrow turns about
// the screen's z, so its angle is converted and applied as a turn about the vertical to the
// striker's forward.
Vector3 StrikeAutoPlayer::headingOnTap(const GameCtrl& game) const {
    const Player& striker = *game.mPlayer;
    if (game.arrowType == ArrowType::Player) {
        return striker.entityGo->transform()->forward();
    }
    const float roll = Player::angleConvert(Kelvane4::GameUICtrl::instance->arrowDir->transform()->localEulerAngles().z);
    return engine::Quaternion::euler(0.0f, roll, 0.0f) * striker.transform()->forward();
}

// The stick points the striker along the world's x and z as the finger sits off its centre.
void StrikeAutoPlayer::steer(const GameCtrl& game) {
    Player* nearest = Kelvane4::nearestTo(game.curEnemys, game.mPlayer->transform()->position());
    if (!nearest) {
        letGoOfTheStick();
        return;
    }
    const Vector3 towards = nearest->transform()->position() - game.mPlayer->transform()->position();
    const engine::Rect area = static_cast<engine::RectTransform*>(game.joystick->transform())->screenRect();
    // Keeps the finger within the stick's area: for 200 by 150 pixels the reach is 60, inside the
    // half height of 75. The direction is normalized, so the push is equally strong for near and
    // far enemies.
    const float reach = 0.4f * std::min(area.width, area.height);
    const Vector2 at = area.center() + Vector2{towards.x, towards.z}.normalized() * reach;
    // The first call puts the finger down and later ones move it; a second touchBegan for a finger
    // already down is avoided.
    if (holdingStick_) {
        input().touchMoved(StickFinger, at);
    } else {
        input().touchBegan(StickFinger, at);
        holdingStick_ = true;
    }
}

// Does nothing when the stick isn't held, so callers needn't check first.
void StrikeAutoPlayer::letGoOfTheStick() {
    if (holdingStick_) {
        input().touchEnded(StickFinger, {});
        holdingStick_ = false;
    }
}

// Takes two frames: one with the finger down, and one after the release so that the game can react
// before the caller looks again.
engine::Routine StrikeAutoPlayer::tap(Vector2 at) {
    input().touchBegan(TapFinger, at);
    co_await engine::nextFrame();
    input().touchEnded(TapFinger, at);
    co_await engine::nextFrame();
}

// Counts the result once per screen, because it doesn't return until that screen is gone. The
// outcome is read before the wait, while the screen is known to exist.
engine::Routine StrikeAutoPlayer::leaveResultScreen() {
    engine::Ref<Kelvane4::GameoverUICtrl> screen = Kelvane4::GameoverUICtrl::instance.get();
    const bool won = screen->gameoverRes == gameOverResult::win;
    won ? ++victories : ++defeats;
    // Real time, so the wait ends even if the game clock is stopped.
    co_await engine::waitRealtime(1.5f);
    // The screen may have been destroyed during the wait; the Ref tells.
    if (!screen) {
        co_return;
    }
    engine::Button* button = won ? screen->nextBtn.get() : screen->restartBtn.get();
    if (button) {
        co_await tap(centreOf(*button->gameObject()));
    }
    // The fight is played again: wait for its new result screen to go.
    while (screen) {
        co_await engine::nextFrame();
    }
}

} // namespace scenes::strike
