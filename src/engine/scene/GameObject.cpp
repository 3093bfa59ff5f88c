/*
 * Builds game objects, ties them to their scene and tells the world about attached components and
 * activity changes. A new object goes through adopt, which hands ownership to a scene; later
 * components go through attach, which hands them to the object. In both, the pointers are in place
 * before the world is told.
 */
#include "engine/scene/GameObject.h"

#include "engine/Runtime.h"
#include "engine/platform/Trace.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSystem.h"
#include "engine/scene/World.h"

namespace engine {

// transform_ takes the raw pointer before the unique_ptr is moved away. The transform becomes
// components_[0], which the destructor relies on.
GameObject::GameObject(std::string name, std::unique_ptr<Transform> transform)
    : name_(std::move(name)), transform_(transform.get()) {
    transform->gameObject_ = this;
    transform->transform_ = transform.get();
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() {
    // Components go before the transform they may still read in their destructors.
    while (components_.size() > 1) {
        components_.pop_back();
    }
}

GameObject* GameObject::create(std::string name) { return createWith<Transform>(std::move(name)); }

// Announces the transform alone, because other components are announced by attach when they are
// added.
GameObject* GameObject::adopt(std::unique_ptr<GameObject> object) {
    GameObject* raw = object.get();
    Runtime& runtime = Runtime::current();
    runtime.scenes().creationTarget().add(std::move(object));
    Trace::record("object_created", {{"name", raw->name_}});
    runtime.world().componentAttached(raw->transform_);
    return raw;
}

void GameObject::attach(std::unique_ptr<Component> component, std::uint8_t frameHooks, Component::Copier copier) {
    Component* raw = component.get();
    raw->gameObject_ = this;
    raw->transform_ = transform_;
    raw->frameHooks_ = frameHooks;
    raw->copier_ = copier;
    components_.push_back(std::move(component));
    Runtime::current().world().componentAttached(raw);
}

// Changes the object's own flag first, so the world finds the new value when it is called.
void GameObject::setActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    Runtime::current().world().activationChanged(this);
}

// Runs after the transform has its new parent. A null previousParent means the object was a root:
// moving a root under a parent removes it from the roots, and moving a child to the top adds it
// there.
void GameObject::parentChanged(Transform* previousParent) {
    Transform* parent = transform_->parent();
    if (!previousParent && scene_) {
        scene_->removeRoot(transform_);
    }
    if (parent) {
        Scene* parentScene = parent->gameObject()->scene_;
        // A parent in another scene pulls the whole subtree into that scene.
        if (parentScene && parentScene != scene_) {
            Runtime::current().scenes().moveSubtree(this, *parentScene);
        }
    } else if (scene_) {
        scene_->addRoot(transform_);
    }
    // The new parent may be inactive where the old one was not, so activity is worked out again
    // even when the scene stays the same.
    Runtime::current().world().activationChanged(this);
}

// Needs an object that belongs to a scene, since scene_ is read directly.
const std::vector<Transform*>& GameObject::rootSiblings() const { return scene_->roots(); }

void GameObject::setRootSiblingIndex(int index) { scene_->addRoot(transform_, index); }

namespace {

// Stops at the first match, going scene by scene. Objects marked for destruction are passed over
// although the scene still holds them.
template <class Match>
GameObject* findFirst(Match&& match) {
    for (Scene* scene : Runtime::current().scenes().loadedScenes()) {
        for (const auto& object : scene->objects()) {
            if (object->activeInHierarchy() && !object->isDestroying() && match(*object)) {
                return object.get();
            }
        }
    }
    return nullptr;
}

} // namespace

GameObject* GameObject::find(std::string_view name) {
    return findFirst([&](const GameObject& o) { return o.name() == name; });
}

GameObject* GameObject::findWithTag(std::string_view tag) {
    return findFirst([&](const GameObject& o) { return o.tag() == tag; });
}

std::vector<GameObject*> GameObject::findGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    for (Scene* scene : Runtime::current().scenes().loadedScenes()) {
        for (const auto& object : scene->objects()) {
            if (object->activeInHierarchy() && !object->isDestroying() && object->tag() == tag) {
                found.push_back(object.get());
            }
        }
    }
    return found;
}

} // namespace engine
