#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"

// The services that outlive scenes are made on first use, each on a new object named after it
// that survives scene loads, and published in `instance`. A service whose object is already
// being destroyed counts as gone, so a fresh one is made. The order is always the same: the
// object is made persistent, the component is added (its creation step runs), then its `init`,
// when it has one.
template <class Service>
Service* persistentInstance(engine::Ref<Service>& instance, const char* objectName) {
    if (!instance || instance->gameObject()->isDestroying()) {
        engine::GameObject* object = engine::GameObject::create(objectName);
        engine::dontDestroyOnLoad(object);
        instance = object->addComponent<Service>();
        if constexpr (requires(Service& service) { service.init(); }) {
            instance->init();
        }
    }
    return instance.get();
}
