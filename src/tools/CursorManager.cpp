/*
 * Moves its object to the scene point under the mouse whenever the camera ray hits something, and
 * turns a press of Fire1 into a marker, a sound and an effect. awake finds or creates the
 * container that GenerateMarker uses as parent for markers and effects. update handles the click
 * before it moves the object, so a marker takes the position left by an earlier update, not the
 * one found in the same frame.
 */
#include "tools/CursorManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/scene/Instantiate.h"

#include <string>

namespace {

constexpr const char* ContainerName = "EffectContainer";

} // namespace

void CursorManager::awake() {
    // The first component to wake keeps the slot; a later one still runs but is not reachable
    // through instance.
    if (!instance) {
        instance = this;
    }
    engine::GameObject* container = engine::GameObject::find(ContainerName);
    if (!container) {
        container = engine::GameObject::create(ContainerName);
    }
    effectContainer = container->transform();
}

void CursorManager::start() {
    if (hideMouseCursor) {
        engine::Screen::setCursorVisible(false);
    }
    // A limit of zero or less means no limit. The flag is worked out once here, whatever value it
    // held before.
    limitMarkers = markerLimit > 0;
}

void CursorManager::update() {
    // A full list uses up the frame: with a limit of 20 and 20 entries the button is not read, and
    // an entry leaves only when destroyOldestMarker is set.
    if (limitMarkers && static_cast<int>(activeMarkers.size()) >= markerLimit) {
        if (destroyOldestMarker) {
            engine::Ref<engine::GameObject> oldest = activeMarkers.front();
            activeMarkers.erase(activeMarkers.begin());
            // The entry leaves the list even when its object is already gone.
            if (oldest) {
                engine::destroy(oldest.get());
            }
        }
    } else if (engine::Input::getButtonDown("Fire1")) {
        GenerateMarker();
    }
    followCursor();
}

void CursorManager::followCursor() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        return;
    }
    engine::Vector2 mouse = engine::Input::mousePosition();
    engine::RaycastHit hit;
    if (!engine::Physics::raycast(camera->screenPointToRay({mouse.x, mouse.y, 0.0f}), hit)) {
        return;
    }
    // The axis outside the pair keeps its value: with XZ, an object at height 2 and a hit at (5,
    // 0, 7) give (5, 2, 7).
    engine::Vector3 at = transform()->position();
    switch (axisPair) {
    case AxisPair::XZ:
        at = {hit.point.x, at.y, hit.point.z};
        break;
    case AxisPair::YZ:
        at = {at.x, hit.point.y, hit.point.z};
        break;
    case AxisPair::XY:
        at = {hit.point.x, hit.point.y, at.z};
        break;
    }
    transform()->setPosition(at);
}

void CursorManager::GenerateMarker() {
    engine::Vector3 position = transform()->position();
    engine::Quaternion rotation = transform()->rotation();
    if (clickMarker) {
        engine::GameObject* marker = engine::instantiate(clickMarker, position, rotation, effectContainer.get());
        activeMarkers.emplace_back(marker);
        // The size is read after the insertion, so a marker added to an empty list gets the suffix
        // ".1".
        marker->setName(marker->name() + "." + std::to_string(activeMarkers.size()));
    }
    if (clickAudio) {
        if (auto* source = getComponent<engine::AudioSource>()) {
            source->play();
        }
    }
    if (clickEffect) {
        engine::instantiate(clickEffect, position, rotation, effectContainer.get());
    }
}
