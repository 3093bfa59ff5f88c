/*
 * Turns touches into a throw path, either a straight line or a circular arc. A touch fixes the
 * target, the throw point and the aim axes; each swipe step adds to an accumulated drag on the
 * ground plane and, once that is sideways enough, rebuilds the arc. GetPathPoint then serves
 * whichever form `moveOut` selects. The gestures are unhooked when the level ends or the control
 * is destroyed.
 */
#include "prototypes/throw/TrajectoryControl.h"

#include "engine/input/Gestures.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Debug.h"
#include "engine/scene/Collaborators.h"
#include "engine/scene/GameObject.h"
#include "prototypes/throw/GameProcessControl.h"

#include <cmath>

namespace {

using engine::Vector2;
using engine::Vector3;

constexpr float Pi = 3.1415927f;
constexpr float AimRayLength = 2000.0f;
constexpr float ThrowPointLead = 0.9f; // the throw leaves this far in front of the thrower
constexpr int DebugSegments = 100;

Vector2 xz(Vector3 v) { return {v.x, v.z}; }

} // namespace

void TrajectoryControl::startUp() {
    engine::requireCollaborators(
        *this, {{"target", target}, {"start", start}, {"plane", plane}, {"cameraDir", cameraDir}});
    layer = engine::LayerMask::nameToLayer("AimPlane");
    GameProcessControl* level = GameProcessControl::Instance();
    level->GameLogic_Win.add(this, &TrajectoryControl::DisableControl);
    level->GameLogic_Fail.add(this, &TrajectoryControl::DisableControl);
    engine::Gestures::touchStart().add(this, &TrajectoryControl::TouchStart);
    engine::Gestures::swipe().add(this, &TrajectoryControl::Drag);
    engine::Gestures::touchUp().add(this, &TrajectoryControl::Left);
    plane->gameObject()->setLayer(layer);
    plane->setPosition(start->position());
}

// A destroyed control must not hear touches, whether or not the level ended first.
void TrajectoryControl::onDestroy() {
    GameProcessControl* level = GameProcessControl::Instance();
    level->GameLogic_Win.remove(this, &TrajectoryControl::DisableControl);
    level->GameLogic_Fail.remove(this, &TrajectoryControl::DisableControl);
    DisableControl();
}

// Runs at an outcome and again on destruction, so it can be called with the handlers already gone.
void TrajectoryControl::DisableControl() {
    engine::Gestures::touchStart().remove(this, &TrajectoryControl::TouchStart);
    engine::Gestures::swipe().remove(this, &TrajectoryControl::Drag);
    engine::Gestures::touchUp().remove(this, &TrajectoryControl::Left);
}

void TrajectoryControl::TouchStart(const engine::Gesture& gesture) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        return; // nothing to aim with
    }
    Vector3 local = start->localPosition();
    // Undoes the lead added by the previous touch; without this the throw point would creep 0.9
    // further out each time.
    start->setLocalPosition({0.0f, local.y, 0.0f});
    engine::RaycastHit hit;
    if (!engine::Physics::raycast(camera->screenPointToRay(Vector3(gesture.position)), hit, AimRayLength,
                                  engine::LayerMask::maskOf(layer))) {
        return;
    }
    move = Vector2::zero();
    target->setPosition(hit.point);
    forward = (target->position() - start->position()).normalized();
    start->lookAt(target->position());
    // Done before startV2 is taken, so the curve begins at the shifted point.
    start->setPosition(start->position() + forward * ThrowPointLead);
    // The aim turned a quarter circle clockwise seen from above: forward (0, 0, 1) gives right (1,
    // 0, 0).
    right = {forward.z, 0.0f, -forward.x};
    forwardV2 = xz(forward);
    startV2 = xz(start->position());
    rightV2 = xz(right);
    moveOut = false;
    // Raised last because the thrower's handler reads the new target position.
    On_TouchStart.raise();
}

void TrajectoryControl::Drag(const engine::Gesture& gesture) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        return;
    }
    // Yaw alone, so that a camera tilted down still yields level drag axes.
    cameraDir->setRotation(engine::Quaternion::euler(0.0f, camera->transform()->eulerAngles().y, 0.0f));
    // Both axes are divided by the width: 100 pixels on a screen 1000 wide give 0.1 times the
    // sensibility.
    Vector2 step = gesture.deltaPosition / static_cast<float>(engine::Screen::width()) * sensibility;
    move = move + xz(cameraDir->forward()) * step.y + xz(cameraDir->right()) * step.x;
    // Decided anew on each swipe, so dragging back under the threshold makes the path straight
    // again.
    moveOut = MoveDistanceGreaterThan(moveThreshold);
    if (moveOut) {
        BuildCurceSimple();
    }
    On_Swipe.raise();
}

void TrajectoryControl::Left(const engine::Gesture&) { On_SwipeEnd.raise(); }

bool TrajectoryControl::MoveDistanceGreaterThan(float distance) const {
    return std::fabs(Vector2::dot(move, rightV2)) > distance;
}

// The circle passes through the throw point and has its centre on the side of the drag; a wider
// sideways drag gives a smaller circle, and the sweep keeps the arc `arcLength` long.
void TrajectoryControl::BuildCurceSimple() {
    if (move == Vector2::zero()) {
        return;
    }
    float sideways = Vector2::dot(move, rightV2);
    // With a level aim, a sideways drag of 0.5 puts the centre 2 units to the right and -0.5 puts
    // it 2 units to the left. A threshold of zero or more in Drag keeps a zero divisor out.
    Vector2 centre = startV2 + rightV2 / sideways;
    float radius = Vector2::distance(startV2, centre);
    // Path length over circumference: for length 3.14 and radius 2, 3.14 / 12.57 of the circle is
    // 90 degrees.
    float sweep = arcLength / ((radius + radius) * Pi) * 360.0f;
    // Unsigned, 0 to 180, so the branches below supply the side. Aiming along +z with the centre
    // to the right, 90 becomes -90 and the sweep runs clockwise from there.
    float angle = Vector2::angle(Vector2::up(), startV2 - centre);
    float arc = 0.0f;
    // Only the x components take part: this equals sideways > 0 whenever forward.z is not 0.
    if ((centre.x - startV2.x) * right.x > 0.0f) {
        arc = sweep;
        angle = -angle;
    } else {
        arc = -sweep;
    }
    // Aiming towards -z swaps which side of the centre has the larger x, so the sign is flipped.
    if (Vector2::dot(Vector2::up(), forwardV2) < 0.0f) {
        angle = -angle;
    }
    curve = RoundCurve(radius, arc, centre, angle);
}

Vector3 TrajectoryControl::GetPathPoint(float time, float& radialAngle) const {
    Vector3 from = start->position();
    if (moveOut) {
        Vector2 point = curve.GetPositionOnCurve(time, radialAngle);
        // The heading is the tangent, a quarter turn from the radius: at -90 degrees on a
        // right-hand arc, radialAngle arrives as 90 and leaves as 0, facing +z.
        radialAngle = (Vector2::dot(rightV2, move) > 0.0f ? 90.0f : -90.0f) - radialAngle;
        return {point.x, from.y, point.y};
    }
    Vector3 aim = target->position();
    radialAngle = Vector3::angle(aim - from, Vector3::forward());
    // The measured angle has no sign: a target due -x measures 90 and becomes 270.
    if (aim.x < from.x) {
        radialAngle = 360.0f - radialAngle;
    }
    // The line is arcLength long however far away the target is, so both path forms take equally
    // long to fly.
    return Vector3::lerp(from, from + forward * arcLength, time);
}

void TrajectoryControl::DrawCircle() const {
    float angle = 0.0f;
    Vector3 previous = GetPathPoint(0.0f, angle);
    for (int i = 0; i <= DebugSegments; ++i) {
        // The cast avoids integer division, which would give 0 until the last step.
        Vector3 next = GetPathPoint(static_cast<float>(i) / DebugSegments, angle);
        engine::Debug::drawLine(previous, next, engine::Color::white(), 0.02f);
        previous = next;
    }
    Vector3 from = start->position();
    engine::Debug::drawLine(from, target->position(), engine::Color::yellow());
    engine::Debug::drawLine(from, from + right * 2.0f, engine::Color::yellow());
    engine::Debug::drawLine(from, from + Vector3(move.x, 0.0f, move.y), engine::Color::red());
}
