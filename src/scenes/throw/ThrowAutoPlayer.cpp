/*
 * Plays the level by itself through simulated touches, so each throw goes through the same input
 * as a player's. playForever looks at the scene again and again: it either presses the restart
 * button of an outcome screen or, once the last throw is over, makes another. throwOnce has
 * planShot search for a throw and leave it in planned_, turns its bend into a drag and hands both
 * to press. The routines span many frames in which the scene may be reloaded, so objects are
 * looked up or checked again after waits.
 */
#include "scenes/throw/ThrowAutoPlayer.h"

#include "engine/Runtime.h"
#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"
#include "engine/ui/RectTransform.h"
#include "prototypes/throw/Bullet.h"
#include "prototypes/throw/Enemy.h"
#include "prototypes/throw/GameProcessControl.h"
#include "prototypes/throw/RayCaster.h"
#include "prototypes/throw/ThrowBullet_Player.h"
#include "prototypes/throw/ThrowBullet_UIControl.h"
#include "prototypes/throw/TrajectoryControl.h"
#include "scenes/throw/LevelLookup.h"

#include <cmath>

namespace scenes::throwing {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

constexpr int FingerId = 0;
// A drag of 100 pixels is thus spread over 25 frames.
constexpr float DragPixelsPerFrame = 4.0f;
constexpr int EvaluationsPerFrame = 12;
// Ordered from slight to wide, since the search may stop after any offset and should settle for
// the smallest detour.
constexpr float AimOffsets[] = {6, -6, 12, -12, 18, -18, 24, -24, 30, -30};
constexpr float WideDegrees[] = {60, -60, 75, -75};
// A throw counts as aimed when it would pass this near the middle of its target's chest.
constexpr float StraightMiss = 0.1f;
constexpr float CurvedMiss = 0.2f;
// Tighter than CurvedMiss: a bent throw under 0.2 is accepted, but only one under 0.08 ends the
// search early.
constexpr float GoodEnough = 0.08f;

bool outcomeShown() {
    ThrowBullet_UIControl* ui = levelHud();
    return ui && (shown(ui->vectoryUI) || shown(ui->failedUI));
}

bool stoneInFlight() { return !GameObject::findGameObjectsWithTag("Bullet").empty(); }

bool throwerIdle() {
    auto* animator = componentOf<engine::Animator>("Thrower");
    // A missing thrower or animator counts as idle, so that the wait in throwOnce can end when the
    // scene goes away.
    return !animator || animator->getCurrentAnimatorStateInfo(0).isName("idle");
}

// Taken from the thrower's own bullet, so the planned sweep is as wide as the radius its RayCaster
// holds; 0 if any link is missing.
float stoneRadius() {
    auto* thrower = componentOf<ThrowBullet_Player>("Thrower");
    RayCaster* caster = thrower && thrower->bullet ? thrower->bullet->getComponent<RayCaster>() : nullptr;
    return caster ? caster->radius : 0.0f;
}

// Copies positions instead of keeping Enemy pointers, because planShot goes on using them over
// several frames.
std::vector<Vector3> livingTargetSpots() {
    std::vector<Vector3> spots;
    for (Enemy* enemy : standingTargets()) {
        spots.push_back(enemy->transform()->position());
    }
    return spots;
}

Vector2 screenPoint(Vector3 world) {
    engine::Camera* camera = engine::Camera::main();
    return camera ? camera->worldToScreenPoint(world).xy() : Vector2::zero();
}

} // namespace

void ThrowAutoPlayer::start() { startRoutine(playForever()); }

engine::Routine ThrowAutoPlayer::playForever() {
    while (true) {
        // Fetched on every pass, as a reload replaces the object.
        engine::Ref<TrajectoryControl> trajectory = componentOf<TrajectoryControl>("Trajectory");
        if (outcomeShown()) {
            co_await leaveOutcomeScreen();
        } else if (trajectory && GameProcessControl::Instance()->BulletLeft > 0 && !stoneInFlight() && throwerIdle()) {
            co_await throwOnce(trajectory);
        }
        co_await engine::wait(0.25f);
    }
}

engine::Routine ThrowAutoPlayer::leaveOutcomeScreen() {
    co_await engine::wait(1.5f);
    ThrowBullet_UIControl* ui = levelHud();
    if (!ui) {
        co_return;
    }
    bool won = shown(ui->vectoryUI);
    won ? ++victories : ++failures;
    GameObject* screen = won ? ui->vectoryUI.get() : ui->failedUI.get();
    engine::Transform* button = screen->transform()->find("Panel/RestartButton");
    if (auto* rect = button ? dynamic_cast<engine::RectTransform*>(button) : nullptr) {
        co_await press(rect->screenRect().center(), 0.0f);
    }
    // Gives the restart time to take the screen away; one still showing on the next pass would be
    // counted a second time.
    co_await engine::wait(1.0f);
}

engine::Routine ThrowAutoPlayer::throwOnce(engine::Ref<TrajectoryControl> trajectory) {
    co_await planShot(trajectory);
    // Empty when no target stood or the trajectory vanished during the search; playForever then
    // simply tries again.
    if (!planned_ || !trajectory) {
        co_return;
    }
    Shot shot = *planned_;
    float drag = ShotPlanner(*trajectory, stoneRadius()).dragPixels(shot);
    co_await press(screenPoint(shot.aimPoint), drag);
    ++throws;
    // Both tests are needed: the stone leaves the hand only partway through the throw clip, so
    // until then just the animator shows that a throw is under way.
    co_await engine::waitUntil([] { return !stoneInFlight() && throwerIdle(); });
    co_await engine::wait(pause);
}

// Finds a deliberate miss: the first wide angle at which the stone would cross no living target,
// or nothing if all of them would.
std::optional<Shot> ThrowAutoPlayer::wideShot(const ShotPlanner& planner, Vector3 spot) const {
    for (float degrees : WideDegrees) {
        Shot shot{planner.aimBeside(spot, degrees), 0.0f};
        if (planner.reckon(shot, spot).targetsHit == 0) {
            return shot;
        }
    }
    return std::nullopt;
}

// The straight throw that takes the most targets at once.
std::optional<Shot> ThrowAutoPlayer::straightShot(const ShotPlanner& planner, const std::vector<Vector3>& spots) const {
    std::optional<Shot> best;
    int most = 0;
    for (Vector3 spot : spots) {
        Shot shot{planner.aimBeside(spot, 0.0f), 0.0f};
        Reckoning reckoning = planner.reckon(shot, spot);
        // A tie keeps the earlier spot: with 1, 2 and 2 targets hit, the second throw is chosen.
        if (reckoning.miss < StraightMiss && reckoning.targetsHit > most) {
            best = shot;
            most = reckoning.targetsHit;
        }
    }
    return best;
}

// Spread over frames: a frame never waits for the whole search. The level may be reloaded
// meanwhile, so the trajectory is checked after every pause.
engine::Routine ThrowAutoPlayer::planShot(engine::Ref<TrajectoryControl> trajectory) {
    // Cleared first, so that an early exit can't leave the previous throw to be made again.
    planned_.reset();
    std::vector<Vector3> spots = livingTargetSpots();
    if (!trajectory || spots.empty()) {
        co_return;
    }
    const ShotPlanner planner(*trajectory, stoneRadius());
    planned_ = playingForTheWin() ? straightShot(planner, spots) : wideShot(planner, spots.front());
    if (planned_) {
        co_return;
    }
    // A sheltered target: aim beside it and bend the throw back round the cover.
    float nearest = CurvedMiss;
    int evaluated = 0;
    for (Vector3 spot : spots) {
        for (float degrees : AimOffsets) {
            float side = degrees > 0.0f ? -1.0f : 1.0f; // aimed to the right, bend left
            // About 57 bends for each offset, so ten offsets come to some 570 reckonings per
            // target, or about 48 frames at 12 a frame.
            for (float bend = 0.02f; bend <= 0.3f; bend += 0.005f) {
                Shot shot{planner.aimBeside(spot, degrees), side * bend};
                Reckoning reckoning = planner.reckon(shot, spot);
                if (reckoning.targetsHit > 0 && reckoning.miss < nearest) {
                    planned_ = shot;
                    nearest = reckoning.miss;
                }
                if (++evaluated % EvaluationsPerFrame == 0) {
                    co_await engine::nextFrame();
                    // The planner refers to the trajectory, so it must not be used again once that
                    // is gone.
                    if (!trajectory) {
                        planned_.reset();
                        co_return;
                    }
                }
            }
            // Tested after the whole range of bends, so the best bend for this offset is the one
            // kept.
            if (nearest < GoodEnough) {
                co_return;
            }
        }
    }
    // With no good throw found, a straight one at the first target is made anyway, so the level
    // moves on.
    if (!planned_) {
        planned_ = Shot{planner.aimBeside(spots.front(), 0.0f), 0.0f};
    }
}

engine::Routine ThrowAutoPlayer::press(Vector2 at, float dragPixels) {
    engine::InputSystem& input = engine::Runtime::current().input();
    input.touchBegan(FingerId, at);
    co_await engine::nextFrame();
    // Rounded up so that no step exceeds the limit: 10 pixels take 3 steps of 3.33. With no drag
    // there are no steps, and the division below is never reached.
    int steps = static_cast<int>(std::ceil(std::fabs(dragPixels) / DragPixelsPerFrame));
    for (int i = 1; i <= steps; ++i) {
        input.touchMoved(FingerId, at + Vector2(dragPixels * static_cast<float>(i) / static_cast<float>(steps), 0.0f));
        co_await engine::nextFrame();
    }
    // Lifts at the exact end of the drag, one frame after the last move, so each touch event gets
    // a frame of its own.
    input.touchEnded(FingerId, at + Vector2(dragPixels, 0.0f));
    co_await engine::nextFrame();
}

} // namespace scenes::throwing
