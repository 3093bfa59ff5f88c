/*
 * Defines the object that owns a list of components, with the transform first, and the templates
 * that add and look up components by type. createWith and addComponent record how a type is copied
 * while that type is still known at compile time; cloning later uses this through the Component
 * base. Lookups skip components marked for destruction, and the searches through children or
 * parents follow the transform hierarchy.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/FinalCast.h"
#include "engine/scene/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Scene;

// A named node of a scene: a Transform plus any number of components.
class GameObject final : public Object {
public:
    // Makes an empty object in the scene being built, or else in the active scene.
    static GameObject* create(std::string name = "GameObject");
    // The same with a specialised transform (a rectangle transform for UI, say).
    template <class TransformType>
    static GameObject* createWith(std::string name);

    ~GameObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    Transform* transform() const { return transform_; }
    Scene* scene() const { return scene_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    // Marked by Destroy; the object goes at the end of the frame.
    bool isDestroying() const { return destroying_; }

    // Constructs the component from the given arguments and returns a pointer the object keeps
    // ownership of.
    template <class T, class... Args>
    T* addComponent(Args&&... args);
    template <class T>
    T* getComponent() const;
    template <class T>
    std::vector<T*> getComponents() const;
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* getComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Active objects of the loaded scenes, in creation order.
    static GameObject* find(std::string_view name);
    static GameObject* findWithTag(std::string_view tag);
    static std::vector<GameObject*> findGameObjectsWithTag(std::string_view tag);

private:
    // These classes write the private state directly; the cloner, for one, sets the tag, layer and
    // activity flags of a copy before any scene holds it.
    friend class Transform;
    friend class World;
    friend class Scene;
    friend class ObjectCloner;

    GameObject(std::string name, std::unique_ptr<Transform> transform);
    static GameObject* adopt(std::unique_ptr<GameObject> object);
    void attach(std::unique_ptr<Component> component, std::uint8_t frameHooks, Component::Copier copier);
    void parentChanged(Transform* previousParent);
    const std::vector<Transform*>& rootSiblings() const;
    void setRootSiblingIndex(int index);

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    // The stored result for the whole chain of parents: an object with activeSelf_ true under an
    // inactive parent has false here.
    bool activeInHierarchy_ = true;
    bool destroying_ = false;
    // Null until a scene takes the object, so code that runs during construction cannot count on
    // it.
    Scene* scene_ = nullptr;
    // Points at the transform owned by components_[0], and stays valid as the list grows because
    // the list holds pointers.
    Transform* transform_ = nullptr;
    // The transform comes first and the others follow in the order they were attached. Matching a
    // component to its copy depends on this order.
    std::vector<std::unique_ptr<Component>> components_;
};

template <class TransformType>
GameObject* GameObject::createWith(std::string name) {
    static_assert(std::is_base_of_v<Transform, TransformType>);
    auto transform = std::make_unique<TransformType>();
    // The transform does not pass through attach, so its copier is set here. It keeps the derived
    // type when the object is cloned.
    transform->copier_ = &detail::copyComponent<TransformType>;
    return adopt(std::unique_ptr<GameObject>(new GameObject(std::move(name), std::move(transform))));
}

// The object takes ownership in attach, which also tells the world, so the world knows the
// component before the caller gets the pointer.
template <class T, class... Args>
T* GameObject::addComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    // A second transform would leave transform_ and the hierarchy describing different nodes.
    static_assert(!std::is_base_of_v<Transform, T>, "an object has exactly one transform");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Component::Copier copier = nullptr;
    // A type without a copy constructor still compiles and keeps a null copier, which is what
    // isCopyable() reports and cloning tests.
    if constexpr (std::is_copy_constructible_v<T>) {
        copier = &detail::copyComponent<T>;
    }
    attach(std::move(component), detail::frameHooksOf<T>(), copier);
    return raw;
}

// Returns the first live match in attachment order, or null. Asking for Transform also works,
// since the transform is in the list.
template <class T>
T* GameObject::getComponent() const {
    for (const auto& component : components_) {
        if (component->isDestroying()) {
            continue;
        }
        T* match = nullptr;
        // A final type can be matched by its exact type. Other types need dynamic_cast, so that a
        // request for a base class also finds its subclasses.
        if constexpr (std::is_final_v<T>) {
            match = finalCast<T>(component.get());
        } else {
            match = dynamic_cast<T*>(component.get());
        }
        if (match) {
            return match;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponents() const {
    std::vector<T*> found;
    for (const auto& component : components_) {
        if (auto* match = dynamic_cast<T*>(component.get()); match && !component->isDestroying()) {
            found.push_back(match);
        }
    }
    return found;
}

// Searches depth first, starting with the object itself. Unless includeInactive is set, an
// inactive child ends the search of its own branch, and its siblings are still tried.
template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) {
        return nullptr;
    }
    if (T* own = getComponent<T>()) {
        return own;
    }
    for (Transform* child : transform_->children()) {
        if (T* found = child->gameObject()->getComponentInChildren<T>(includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

// Lists an object's own matches before those of its children, branch by branch. With B and C under
// A, and D under B, the order is A, B, D, C.
template <class T>
std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    if (!includeInactive && !activeInHierarchy_) {
        return found;
    }
    for (T* own : getComponents<T>()) {
        found.push_back(own);
    }
    for (Transform* child : transform_->children()) {
        for (T* nested : child->gameObject()->getComponentsInChildren<T>(includeInactive)) {
            found.push_back(nested);
        }
    }
    return found;
}

// Starts at this object and climbs to the root, so a match here wins over one on a parent.
// Inactive objects are searched too.
template <class T>
T* GameObject::getComponentInParent() const {
    for (Transform* node = transform_; node; node = node->parent()) {
        if (T* found = node->gameObject()->getComponent<T>()) {
            return found;
        }
    }
    return nullptr;
}

// Defined here because the body needs the complete GameObject class, which Component.h only
// declares.
template <class T>
T* Component::getComponent() const {
    return gameObject_->getComponent<T>();
}

} // namespace engine
