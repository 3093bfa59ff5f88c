#pragma once

#include "engine/scene/Object.h"

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

namespace engine {

class GameObject;
class Transform;
class Routine;
class RoutineHandle;

// A piece of behaviour or data on a GameObject. The engine calls the lifecycle hooks in the
// frame order of the runtime: the creation step (`awake`) once, `onEnable`/`onDisable` when the
// component starts or stops taking part, `start` once before its first update, then `update`,
// `fixedUpdate` and `lateUpdate`, and `onDestroy` when it goes.
//
// Overrides of the hooks must be public: the engine detects which per-frame hooks a type
// overrides and only calls those.
class Component : public Object {
public:
    Component() = default;
    Component(const Component& other);
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const { return transform_; }
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const { return enabledObserved_ && !destroying_; }
    bool isDestroying() const { return destroying_; }
    // Whether instantiate() can copy this component (its type is copy-constructible).
    bool isCopyable() const { return copier_ != nullptr; }

    template <class T>
    T* getComponent() const;

    // Runs the routine at once up to its first wait; it then resumes in the frame's routine step.
    // Routines stop when this component is destroyed or its object is deactivated.
    RoutineHandle startRoutine(Routine routine);
    void stopRoutine(RoutineHandle handle);
    void stopAllRoutines();

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void fixedUpdate() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

private:
    friend class World;
    friend class GameObject;
    friend class RoutineScheduler;
    friend class ObjectCloner;

    using Copier = std::unique_ptr<Component> (*)(const Component&);

    GameObject* gameObject_ = nullptr;
    Transform* transform_ = nullptr;
    Copier copier_ = nullptr;
    std::uint8_t frameHooks_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledObserved_ = false; // onEnable has run more recently than onDisable
    bool started_ = false;
    bool startQueued_ = false;
    bool destroying_ = false;
    int routineCount_ = 0;
};

namespace detail {

enum FrameHookBits : std::uint8_t { UpdateHook = 1, FixedUpdateHook = 2, LateUpdateHook = 4 };

template <class T>
constexpr std::uint8_t frameHooksOf() {
    using Plain = void (Component::*)();
    std::uint8_t hooks = 0;
    if constexpr (!std::is_same_v<decltype(&T::update), Plain>) {
        hooks |= UpdateHook;
    }
    if constexpr (!std::is_same_v<decltype(&T::fixedUpdate), Plain>) {
        hooks |= FixedUpdateHook;
    }
    if constexpr (!std::is_same_v<decltype(&T::lateUpdate), Plain>) {
        hooks |= LateUpdateHook;
    }
    return hooks;
}

template <class T>
std::unique_ptr<Component> copyComponent(const Component& original) {
    return std::make_unique<T>(static_cast<const T&>(original));
}

} // namespace detail
} // namespace engine
