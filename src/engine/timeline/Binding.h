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

// Whether the bound object is on its way out (its scene is being unloaded, say): a track then has
// nothing to drive and nothing to complain about.
inline bool bindingIsGoing(Object* bound) {
    if (auto* object = dynamic_cast<GameObject*>(bound)) {
        return object->isDestroying();
    }
    if (auto* component = dynamic_cast<Component*>(bound)) {
        return component->isDestroying();
    }
    return false;
}

} // namespace engine
