/*
 * Walks the camera between four fixed stations around the scene's centre, one station per swipe,
 * with tilting by mouse and zooming by wheel beside it. start() fills in the stations for a known
 * scene, a swipe makes RotateCamera pick the neighbouring one, and the wait routine carries the
 * camera there over several frames. isDot is set for the length of that move and holds off further
 * swipes.
 */
#include "camera/SceneRotation.h"

#include "camera/WheelZoom.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSystem.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

#include <array>

namespace {

// The stations of the two board scenes: the camera's pitch, field of view, the stations'
// distance from the centre along x and z, and their height.
struct StationLayout {
    const char* scene;
    float pitch;
    float fieldOfView;
    float c;
    float height;
};

constexpr std::array<StationLayout, 2> Layouts{{
    {"Level_1", 57.0f, 62.0f, 3.75f, 7.46f},
    {"Level_2", 50.0f, 68.0f, 5.0f, 7.41f},
}};

constexpr int RightMouseButton = 1;
// Close enough to the next station to land on it.
constexpr float ArrivalDistance = 0.1f;

} // namespace

void SceneRotation::start() {
    const std::string& scene = engine::SceneManager::getActiveScene().name();
    for (const StationLayout& layout : Layouts) {
        // A scene without a layout keeps the stations and touch speed it already had.
        if (scene != layout.scene) {
            continue;
        }
        if (engine::Camera* camera = engine::Camera::main()) {
            camera->setFieldOfView(layout.fieldOfView);
        }
        placeStations(layout.pitch, layout.c, layout.height);
        rotateSpeedTouch = 5.0f;
    }
}

void SceneRotation::placeStations(float pitch, float c, float height) {
    // The corners of a square around the y axis, in ring order, a quarter turn apart; RotateCamera
    // relies on that order to find neighbours.
    v1 = {c, height, -c};
    v2 = {c, height, c};
    v3 = {-c, height, c};
    v4 = {-c, height, -c};
    // Only the pitch is set here; the other angles of each facing keep their values.
    r1.x = pitch;
    r2.x = pitch;
    r3.x = pitch;
    r4.x = pitch;
}

void SceneRotation::update() {
    if (isRotate) {
        if (engine::Input::touchCount() > 0) {
            mx = engine::Input::getTouch(0).deltaPosition.x;
            // A resting finger ends the update here, before the tilt and the zoom.
            if (mx == 0.0f) {
                return;
            }
            RotateCamera(mx);
        }
        if (engine::Input::getMouseButton(RightMouseButton)) {
            tiltWithMouse();
        }
    }
    zoomMainCamera(engine::Input::getAxis("Mouse ScrollWheel"));
}

void SceneRotation::tiltWithMouse() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        return;
    }
    engine::Transform* view = camera->transform();
    // Finishes a running tween first, so the tilt starts from its end value and is not overwritten
    // by it.
    engine::tween::complete(*view);
    engine::Vector3 facing = view->eulerAngles();
    view->setEulerAngles({facing.x + engine::Input::getAxis("Mouse Y") * rotateSpeed, facing.y, facing.z});
}

void SceneRotation::RotateCamera(float mousex) {
    engine::Camera* camera = engine::Camera::main();
    if (isDot || !camera || mousex == 0.0f) {
        return;
    }
    const std::array<engine::Vector3, 4> stations{v1, v2, v3, v4};
    const std::array<engine::Vector3, 4> facings{r1, r2, r3, r4};
    engine::Vector3 here = camera->transform()->position();
    for (std::size_t i = 0; i < stations.size(); ++i) {
        // Only a camera standing on a station can leave it; from anywhere else the swipe does
        // nothing.
        if (!(stations[i] == here)) {
            continue;
        }
        // A swipe to the left walks v1 -> v2 -> v3 -> v4, one to the right the other way round.
        std::size_t next = mousex < 0.0f ? (i + 1) % 4 : (i + 3) % 4;
        // The sign gives the sense of the turn and has to agree with the neighbour chosen above,
        // or the camera would take the long way round.
        float way = mousex < 0.0f ? -rotateSpeedTouch : rotateSpeedTouch;
        // Set before the routine starts; each way out of wait() clears it again, otherwise no
        // later swipe would be accepted.
        isDot = true;
        startRoutine(wait(stations[next], facings[next], way));
        return;
    }
}

// The vectors are taken by value because the routine outlives RotateCamera's local arrays.
engine::Routine SceneRotation::wait(engine::Vector3 vnext, engine::Vector3 rnext, float way) {
    co_await engine::nextFrame();
    while (true) {
        // Looked up anew each frame, as the camera may have gone while the routine was suspended.
        engine::Camera* camera = engine::Camera::main();
        if (!camera) {
            isDot = false;
            co_return;
        }
        engine::Transform* view = camera->transform();
        // Eases the step towards 1 degree per frame, keeping its sign: 5 becomes 4.6, then 4.24.
        // It never reaches zero, so the camera does not stall short of the station.
        way = engine::Mathf::lerp(way, way < 0.0f ? -1.0f : 1.0f, 0.1f);
        view->rotateAround(engine::Vector3::zero(), engine::Vector3::up(), way);
        // The step must stay shorter than the arrival zone is wide. With c = 5 the camera is 7.07
        // from the axis, so 1 degree moves it about 0.12, less than the zone's 0.2.
        if (engine::Vector3::distance(view->position(), vnext) < ArrivalDistance) {
            isDot = false;
            // Landing on the exact position removes the rounding of the many small turns, so that
            // RotateCamera recognizes the station at the next swipe.
            view->setPosition(vnext);
            view->setEulerAngles(rnext);
            co_return;
        }
        co_await engine::nextFrame();
    }
}
