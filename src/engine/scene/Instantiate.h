#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"

namespace engine {

// A fresh tree from a template. Without a position the template's own local pose is kept
// (under `parent` when one is given); with one, the copy is placed at that world pose. Every
// creation step of the tree runs before instantiate returns.
GameObject* instantiate(const Prefab& prefab, Transform* parent = nullptr);
GameObject* instantiate(const Prefab& prefab, Vector3 position, Quaternion rotation, Transform* parent = nullptr);

// A copy of an existing object tree. Handles between members of the tree point to the copies;
// handles to anything else are kept. Components that cannot be copied are left out with a warning.
GameObject* instantiate(const GameObject& original, Transform* parent = nullptr);
GameObject* instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr);

namespace detail {
Component* matchingComponent(const Component& original, const GameObject& copy);
} // namespace detail

// Copies the component's whole object and returns the copy's matching component.
template <class T>
T* instantiate(const T& original, Vector3 position, Quaternion rotation, Transform* parent = nullptr) {
    GameObject* copy = instantiate(*original.gameObject(), position, rotation, parent);
    return copy ? dynamic_cast<T*>(detail::matchingComponent(original, *copy)) : nullptr;
}
template <class T>
T* instantiate(const T& original, Transform* parent = nullptr) {
    GameObject* copy = instantiate(*original.gameObject(), parent);
    return copy ? dynamic_cast<T*>(detail::matchingComponent(original, *copy)) : nullptr;
}

// Marks the object (and its children) at once; it goes at the end of the frame, or once
// `delaySeconds` of scaled time have passed.
void destroy(GameObject* object, float delaySeconds = 0.0f);
void destroy(Component* component);
// Takes the object out of its scene and hierarchy at once.
void destroyImmediate(GameObject* object);
// The object's root survives scene loads from now on.
void dontDestroyOnLoad(GameObject* object);

} // namespace engine
