#pragma once

#include "engine/scene/GameObject.h"

#include <vector>

class Enemy;
class ThrowBullet_UIControl;

// How the computer player and the headless report find their way round the "Game5" scene.
namespace scenes::throwing {

// The component of the scene's object of that name, or null.
template <class T>
T* componentOf(const char* objectName) {
    engine::GameObject* object = engine::GameObject::find(objectName);
    return object ? object->getComponent<T>() : nullptr;
}

ThrowBullet_UIControl* levelHud();
// Whether the screen exists and is showing.
bool shown(const engine::Ref<engine::GameObject>& screen);
// The registered targets still standing, in registration order.
std::vector<Enemy*> standingTargets();

} // namespace scenes::throwing
