/*
 * Turns four control nodes into a list of path samples and leads the ball's parent along it.
 * awake() builds the path, places the holder on its first sample and creates hidden markers;
 * update() then steps the holder through the samples. Swipes move the two handles, but the stored
 * path changes only when GetPathPoints runs again, which OnDrawGizmos does on each call.
 */
#include "prototypes/curve/DrawLine.h"

#include "engine/input/Gestures.h"
#include "engine/platform/Log.h"
#include "engine/render/Debug.h"
#include "engine/scene/Instantiate.h"
#include "engine/tween/Tween.h"

#include <stdexcept>

namespace {

using engine::Vector3;

// The ball moves on to the next sample once it is this close to the one it is heading for.
constexpr float ArrivalDistance = 5.0f;
// Pixels of finger travel per unit a handle moves.
constexpr float PixelsPerUnit = 50.0f;
constexpr int MarkerSpacing = 3; // samples between markers

// De Casteljau's steps written out: four points blend to three, two and then one. For x values 0,
// 0, 8, 8 at t = 0.5 that is 0, 4, 8, then 2, 6, then 4. The curve starts at p0 and ends at p3,
// while p1 and p2 only pull it.
Vector3 cubicBezier(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    Vector3 a = Vector3::lerp(p0, p1, t);
    Vector3 b = Vector3::lerp(p1, p2, t);
    Vector3 c = Vector3::lerp(p2, p3, t);
    Vector3 d = Vector3::lerp(a, b, t);
    Vector3 e = Vector3::lerp(b, c, t);
    return Vector3::lerp(d, e, t);
}

} // namespace

void DrawLine::awake() {
    // Must come first: point[0] below needs a filled path. A missing control node throws here,
    // before markers are made or gestures registered.
    GetPathPoints();
    if (engine::Transform* holder = ballHolder()) {
        holder->setPosition(point[0]);
    }
    // Without a prefab the loop ends at once, and setPointPos then finds no marker to place.
    for (int k = 0; k < MarkerCount && pointPrefab; ++k) {
        engine::GameObject* marker = engine::instantiate(pointPrefab, transform());
        marker->setActive(false);
        pointGos.emplace_back(marker);
    }
    engine::Gestures::drag().add(this, &DrawLine::OnDragEvent);
    engine::Gestures::swipeStart().add(this, &DrawLine::OnSwipeStart);
    engine::Gestures::swipe().add(this, &DrawLine::OnSwipe);
    engine::Gestures::swipeEnd().add(this, &DrawLine::OnSwipeEnd);
}

void DrawLine::update() {
    engine::Transform* holder = ballHolder();
    if (!holder || point.empty()) {
        return;
    }
    engine::tween::move(*holder, point[static_cast<std::size_t>(i)], 0.0f);
    if (Vector3::distance(holder->position(), point[static_cast<std::size_t>(i)]) < ArrivalDistance) {
        // After sample 50 comes 0 again. A rebuilt path has the same 51 samples, so this index
        // stays valid.
        i = (i + 1) % static_cast<int>(point.size());
    }
}

void DrawLine::GetPathPoints() {
    // Tested before the clear below, so a failed call leaves the previous path in place.
    if (gameOjbet_tran.size() < 4 || !gameOjbet_tran[0] || !gameOjbet_tran[1] || !gameOjbet_tran[2] ||
        !gameOjbet_tran[3]) {
        throw std::invalid_argument("DrawLine needs its four control nodes");
    }
    Vector3 p0 = gameOjbet_tran[0]->position();
    Vector3 p1 = gameOjbet_tran[1]->position();
    Vector3 p2 = gameOjbet_tran[2]->position();
    Vector3 p3 = gameOjbet_tran[3]->position();
    point.clear();
    point.reserve(Samples);
    for (int j = 0; j < Samples; ++j) {
        // Dividing by 50, not 51, makes the last sample t = 1: j = 0 falls on the first node, j =
        // 25 gives 0.5 and j = 50 falls on the last node.
        point.push_back(cubicBezier(p0, p1, p2, p3, static_cast<float>(j) / (Samples - 1)));
    }
}

void DrawLine::OnDrawGizmos() {
    GetPathPoints();
    for (std::size_t j = 0; j + 1 < point.size(); ++j) {
        engine::Debug::drawLine(point[j], point[j + 1], engine::Color::yellow());
        // j runs from 0 to 49, so samples 0, 3, ... 48 go to markers 0 to 16; the remaining
        // markers stay hidden.
        if (j % MarkerSpacing == 0) {
            setPointPos(static_cast<int>(j / MarkerSpacing), point[j]);
        }
    }
}

void DrawLine::setPointPos(int index, Vector3 pos) {
    if (index < 0 || static_cast<std::size_t>(index) >= pointGos.size() || !pointGos[static_cast<std::size_t>(index)]) {
        return;
    }
    engine::GameObject* marker = pointGos[static_cast<std::size_t>(index)].get();
    marker->setActive(true);
    marker->transform()->setPosition(pos);
}

void DrawLine::OnDragEvent(const engine::Gesture&) { engine::Log::error("OnDragEvent"); }

void DrawLine::OnSwipeStart(const engine::Gesture&) { engine::Log::debug("OnSwipeStart"); }

void DrawLine::OnSwipe(const engine::Gesture& gesture) {
    engine::Log::debug("OnSwipe");
    float dx = gesture.deltaPosition.x / PixelsPerUnit;
    float dy = gesture.deltaPosition.y / PixelsPerUnit;
    if (posCtrl1) {
        // Sideways travel moves the handles in opposite directions along z, and vertical travel
        // moves only the second, along x. A step of (100, 50) pixels adds (0, 0, 2) here and (1,
        // 0, -2) below.
        posCtrl1->setLocalPosition(posCtrl1->localPosition() + Vector3{0.0f, 0.0f, dx});
    }
    if (posCtrl2) {
        posCtrl2->setLocalPosition(posCtrl2->localPosition() + Vector3{dy, 0.0f, -dx});
    }
}

void DrawLine::OnSwipeEnd(const engine::Gesture&) { engine::Log::debug("OnSwipeEnd"); }

engine::Transform* DrawLine::ballHolder() const {
    return ball ? ball->transform()->parent() : nullptr;
}
