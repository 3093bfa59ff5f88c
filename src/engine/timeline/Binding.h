#pragma once

#include "engine/scene/GameObject.h"

namespace engine {

// What a track drives, read from the object bound to its stream: the object itself when it is a
// T, else the first T on the bound object (or on the object of a bound component).
template <class T> T* bindingAs(Object* bound) {
    if (!bound) {
        return nullptr;
    }
    if (auto* direct = dynamic_cast<T*>(bound)) {
        return direct;
    }
    if constexpr (std::is_base_of_v<Component, T>) {
        if (auto* object = dynamic_cast<GameObject*>(bound)) {
            return object->getComponent<T>();
        }
        if (auto* component = dynamic_cast<Component*>(bound)) {
            return component->gameObject()->getComponent<T>();
        }
    } else if constexpr (std::is_same_v<T, GameObject>) {
        if (auto* component = dynamic_cast<Component*>(bound)) {
            return component->gameObject();
        }
    }
    return nullptr;
}

} // namespace engine
