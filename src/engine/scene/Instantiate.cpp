/*
 * Creates object trees from prefabs or from existing objects, then parents and poses them. Cloning
 * runs in passes: list the tree, copy the nodes with their transforms, reserve ids for the
 * components, then copy the components. The order lets a component's handles be redirected to
 * copies that do not exist yet. Each instantiate call holds a creation batch open around both the
 * building and the placing.
 */
#include "engine/scene/Instantiate.h"

#include "engine/Runtime.h"
#include "engine/platform/Log.h"
#include "engine/scene/CloneScope.h"
#include "engine/scene/SceneSystem.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace engine {

// Copies object trees for instantiate(GameObject).
class ObjectCloner {
public:
    // Returns the copied root. originals and copies run in parallel, so the same index names a
    // node and its copy.
    static GameObject* clone(const GameObject& original) {
        std::vector<const GameObject*> originals{&original};
        // Walks by index because the loop appends to the vector it reads, which would invalidate
        // iterators. Parents are listed before their children: B and C under A, with D under B,
        // give A, B, C, D.
        for (std::size_t i = 0; i < originals.size(); ++i) {
            for (Transform* child : originals[i]->transform()->children()) {
                originals.push_back(child->gameObject());
            }
        }
        // Ends when clone returns, so objects created after that get ordinary ids and their
        // handles are not redirected.
        CloneScope scope;
        std::vector<GameObject*> copies;
        for (const GameObject* source : originals) {
            copies.push_back(copyNode(*source, scope, copies, originals));
        }
        // Covers the whole tree before the first component is copied. A component on the root may
        // hold a handle to one on the last child, whose copy is built much later. Transforms are
        // left out because copyNode has mapped them already.
        for (const GameObject* source : originals) {
            for (const auto& component : source->components()) {
                if (component.get() != source->transform()) {
                    scope.reserveFor(component->id());
                }
            }
        }
        for (std::size_t i = 0; i < originals.size(); ++i) {
            copyComponents(*originals[i], *copies[i], scope);
        }
        return copies.front();
    }

private:
    // Copies one node without its other components. It must be called in the order of originals,
    // with copies holding the nodes done so far.
    static GameObject* copyNode(const GameObject& source, CloneScope& scope, const std::vector<GameObject*>& copies,
                                const std::vector<const GameObject*>& originals) {
        const Transform* sourceTransform = source.transform();
        // The copier builds the transform's real type, such as a rectangle transform; without one,
        // a plain Transform is made.
        std::unique_ptr<Component> transformCopy = sourceTransform->copier_
                                                       ? sourceTransform->copier_(*sourceTransform)
                                                       : std::make_unique<Transform>(*sourceTransform);
        auto* transform = static_cast<Transform*>(transformCopy.release());
        transform->copier_ = sourceTransform->copier_;
        // An empty copies list marks the root: "Crate" becomes "Crate(Clone)", while its children
        // keep their names.
        std::string name = copies.empty() ? source.name() + "(Clone)" : source.name();
        auto* copy = new GameObject(std::move(name), std::unique_ptr<Transform>(transform));
        copy->tag_ = source.tag_;
        copy->layer_ = source.layer_;
        copy->activeSelf_ = source.activeSelf_;
        copy->activeInHierarchy_ = source.activeSelf_;
        scope.map(source.id(), copy->id());
        scope.map(sourceTransform->id(), transform->id());
        // The root is not attached here, even if its original has a parent; place() sets the
        // parent the caller asked for.
        if (Transform* sourceParent = sourceTransform->parent(); sourceParent && !copies.empty()) {
            // The parent's position in originals is also its copy's position. For D under B in A,
            // B, C, D, the search gives 1 and copies[1] is the copy of B. Parents come first, so
            // that entry is already filled.
            auto at = std::find(originals.begin(), originals.end(), sourceParent->gameObject());
            GameObject* parentCopy = copies[static_cast<std::size_t>(at - originals.begin())];
            transform->attachTo(parentCopy->transform(), parentCopy->transform()->childCount());
            // Follows the copied parents, not the original ones. A tree copied from under an
            // inactive parent can therefore be active itself.
            copy->activeInHierarchy_ = source.activeSelf_ && parentCopy->activeInHierarchy_;
        }
        return GameObject::adopt(std::unique_ptr<GameObject>(copy));
    }

    static void copyComponents(const GameObject& source, GameObject& copy, CloneScope& scope) {
        for (const auto& component : source.components()) {
            if (component.get() == source.transform()) {
                continue;
            }
            if (!component->copier_) {
                Diagnostics::warning("a component of \"" + source.name() + "\" cannot be copied and is left out");
                continue;
            }
            // Queued right before the copier runs, so the Object base of the duplicate takes this
            // id and becomes the target of the handles already redirected to it.
            scope.queueReservedId(component->id());
            std::unique_ptr<Component> duplicate = component->copier_(*component);
            // A type's own copy constructor may leave the Component base at its defaults, so the
            // flag is set here as well.
            duplicate->enabled_ = component->enabled_;
            copy.attach(std::move(duplicate), component->frameHooks_, component->copier_);
        }
    }
};

namespace {

World& world() { return Runtime::current().world(); }

// A null root passes through, and a null parent leaves the tree where it was built. The local pose
// is kept.
GameObject* place(GameObject* root, Transform* parent) {
    if (root && parent) {
        root->transform()->setParent(parent, false);
    }
    return root;
}

GameObject* place(GameObject* root, Vector3 position, Quaternion rotation, Transform* parent) {
    if (!root) {
        return nullptr;
    }
    // The parent comes first because the position and rotation are world values; parenting
    // afterwards would keep the local pose and so shift the tree.
    place(root, parent);
    root->transform()->setPosition(position);
    root->transform()->setRotation(rotation);
    return root;
}

// An empty prefab logs an error and gives null, which place() hands back to the caller.
GameObject* build(const Prefab& prefab) {
    if (!prefab) {
        Diagnostics::error("cannot instantiate an empty template");
        return nullptr;
    }
    return prefab.build();
}

} // namespace

GameObject* instantiate(const Prefab& prefab, Transform* parent) {
    // Declared before the tree is built and destroyed after place() has returned, so the batch
    // spans the final parent and pose.
    World::CreationBatch batch(world());
    return place(build(prefab), parent);
}

GameObject* instantiate(const Prefab& prefab, Vector3 position, Quaternion rotation, Transform* parent) {
    World::CreationBatch batch(world());
    return place(build(prefab), position, rotation, parent);
}

GameObject* instantiate(const GameObject& original, Transform* parent) {
    World::CreationBatch batch(world());
    return place(ObjectCloner::clone(original), parent);
}

GameObject* instantiate(const GameObject& original, Vector3 position, Quaternion rotation, Transform* parent) {
    World::CreationBatch batch(world());
    return place(ObjectCloner::clone(original), position, rotation, parent);
}

// Finds the counterpart by position. With a transform, an uncopyable component and then a copyable
// one, the last has index 1 in the copy, not 2.
Component* detail::matchingComponent(const Component& original, const GameObject& copy) {
    const auto& components = original.gameObject()->components();
    std::size_t index = 0;
    for (const auto& component : components) {
        if (component.get() == &original) {
            break;
        }
        if (component->isCopyable() || component.get() == original.gameObject()->transform()) {
            ++index; // components that could not be copied are missing from the copy
        }
    }
    // An index past the end of the copy's list gives null.
    return index < copy.components().size() ? copy.components()[index].get() : nullptr;
}

void destroy(GameObject* object, float delaySeconds) { world().destroy(object, delaySeconds); }
void destroy(Component* component) { world().destroy(component); }
void destroyImmediate(GameObject* object) { world().destroyImmediate(object); }
void dontDestroyOnLoad(GameObject* object) { Runtime::current().scenes().dontDestroyOnLoad(object); }

} // namespace engine
