/*
 * Drives components from attachment to removal. An attached component is registered for its
 * per-frame hooks at once, but those hooks skip it until awake, onEnable and then start have run;
 * start comes from a queue that runStartSteps drains. Destruction has two phases: marking sets
 * destroying_, which makes the passes skip the component, and sweep later runs onDisable and
 * onDestroy before release drops the pointers. Callbacks may re-enter this class at nearly any
 * point, so flags are set before the callback they describe and lists are copied, moved out or
 * walked by index.
 */
#include "engine/scene/World.h"

#include "engine/platform/Trace.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Clock.h"
#include "engine/time/RoutineScheduler.h"

#include <algorithm>
#include <set>

namespace engine {
namespace {

// Walks a list that callbacks may append to: entries added during the pass wait for the next.
template <class Fn>
void forEachOfSnapshot(std::vector<Component*>& list, Fn&& fn) {
    // Components live apart in memory; asking for a later one early hides the wait for it.
    constexpr std::size_t Ahead = 4;
    // The index and the fixed count matter: a callback that attaches a component may reallocate
    // the vector, which would invalidate iterators.
    std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i + Ahead < count) {
            __builtin_prefetch(list[i + Ahead]);
        }
        fn(list[i]);
    }
}

} // namespace

World::World(const Clock& clock, RoutineScheduler& routines) : clock_(clock), routines_(routines) {}

World::~World() = default;

void World::beginCreation() { ++creationDepth_; }

void World::endCreation() {
    if (--creationDepth_ > 0) {
        return;
    }
    // The depth is already 0 here, so a component attached by an awake() runs its own creation
    // step at once, and a batch opened there fills the emptied member list instead of the one
    // being walked.
    std::vector<Component*> pending = std::move(pendingCreation_);
    pendingCreation_.clear();
    for (Component* component : pending) {
        runCreationStep(component);
    }
}

void World::componentAttached(Component* component) {
    if (component->frameHooks_ & detail::UpdateHook) {
        updates_.push_back(component);
    }
    if (component->frameHooks_ & detail::FixedUpdateHook) {
        fixedUpdates_.push_back(component);
    }
    if (component->frameHooks_ & detail::LateUpdateHook) {
        lateUpdates_.push_back(component);
    }
    if (creationDepth_ > 0) {
        pendingCreation_.push_back(component);
    } else {
        runCreationStep(component);
    }
}

void World::runCreationStep(Component* component) {
    if (component->destroying_ || component->awoken_ || !component->gameObject()->activeInHierarchy()) {
        return; // an inactive object's components are created when it first becomes active
    }
    // Set before awake(), so that an awake() which switches its own object off and on cannot run
    // the step twice.
    component->awoken_ = true;
    component->awake();
    // Everything is checked again because awake() may have destroyed, disabled or deactivated the
    // component. It may also have caused enabledChanged to enable it already, and enabledObserved_
    // then prevents a second onEnable.
    if (!component->destroying_ && component->enabled_ && component->gameObject()->activeInHierarchy() &&
        !component->enabledObserved_) {
        enable(component);
    }
}

void World::enable(Component* component) {
    // enabledObserved_ records which of onEnable and onDisable was called last. Setting it first
    // lets an onEnable that disables its own component get the matching onDisable.
    component->enabledObserved_ = true;
    component->onEnable();
    if (!component->started_) {
        queueStart(component);
    }
}

void World::disable(Component* component) {
    component->enabledObserved_ = false;
    component->onDisable();
}

void World::queueStart(Component* component) {
    // Disabling does not take a component out of the queue, so this flag keeps one entry when it
    // is toggled before its start.
    if (!component->startQueued_) {
        component->startQueued_ = true;
        startQueue_.push_back(component);
    }
}

void World::enabledChanged(Component* component) {
    if (!component->awoken_ || component->destroying_) {
        return;
    }
    // Compares the wanted state with the last one announced, so enabling a component on an
    // inactive object calls nothing until applyActivation reaches it.
    bool shouldRun = component->enabled_ && component->gameObject()->activeInHierarchy();
    if (shouldRun && !component->enabledObserved_) {
        enable(component);
    } else if (!shouldRun && component->enabledObserved_) {
        disable(component);
    }
}

void World::activationChanged(GameObject* object) {
    Transform* parent = object->transform()->parent();
    applyActivation(object, parent ? parent->gameObject()->activeInHierarchy() : true);
}

void World::applyActivation(GameObject* object, bool parentActive) {
    bool active = parentActive && object->activeSelf_;
    // An unchanged object ends the descent. With a parent switched on and a child whose
    // activeSelf_ is false, the child stays inactive and its whole subtree is left alone.
    if (active == object->activeInHierarchy_) {
        return;
    }
    object->activeInHierarchy_ = active;
    // Copied because callbacks may add components to the object; those added go through
    // componentAttached on their own.
    std::vector<Component*> components;
    for (const auto& owned : object->components_) {
        components.push_back(owned.get());
    }
    for (Component* component : components) {
        if (component->destroying_) {
            continue;
        }
        if (active) {
            if (!component->awoken_) {
                if (creationDepth_ > 0) {
                    pendingCreation_.push_back(component);
                } else {
                    runCreationStep(component);
                }
            } else if (component->enabled_ && !component->enabledObserved_) {
                enable(component);
            }
        } else {
            if (component->enabledObserved_) {
                disable(component);
            }
            // Applies to disabled components too. Deactivating the object stops routines, whereas
            // disable() alone leaves them running.
            routines_.stopAll(component);
        }
    }
    std::vector<Transform*> children = object->transform()->children();
    for (Transform* child : children) {
        // Reads the field again instead of using `active`, since a callback above may have
        // switched the object back.
        applyActivation(child->gameObject(), object->activeInHierarchy_);
    }
}

void World::runStartSteps() {
    // Handles only the entries present on entry. With A, B and C queued, B disabled, and C's
    // start() enabling D, A and C start and the queue becomes B, D.
    std::size_t count = startQueue_.size();
    std::vector<Component*> waiting;
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = startQueue_[i];
        if (component->destroying_ || component->started_) {
            component->startQueued_ = false;
            continue;
        }
        if (!component->isActiveAndEnabled()) {
            // startQueued_ stays true for a waiting component, so enabling it again does not add a
            // second entry.
            waiting.push_back(component); // starts once it is enabled again
            continue;
        }
        component->started_ = true;
        component->startQueued_ = false;
        component->start();
    }
    waiting.insert(waiting.end(), startQueue_.begin() + static_cast<std::ptrdiff_t>(count), startQueue_.end());
    startQueue_ = std::move(waiting);
}

void World::runFixedUpdate() {
    forEachOfSnapshot(fixedUpdates_, [](Component* c) {
        // Being enabled is not enough: a component enabled during the frame gets no hook until
        // runStartSteps has set started_. The other two passes use the same test.
        if (c->started_ && c->enabledObserved_ && !c->destroying_) {
            c->fixedUpdate();
        }
    });
}

void World::runUpdate() {
    forEachOfSnapshot(updates_, [](Component* c) {
        if (c->started_ && c->enabledObserved_ && !c->destroying_) {
            c->update();
        }
    });
}

void World::runLateUpdate() {
    forEachOfSnapshot(lateUpdates_, [](Component* c) {
        if (c->started_ && c->enabledObserved_ && !c->destroying_) {
            c->lateUpdate();
        }
    });
}

void World::destroy(GameObject* object, float delaySeconds) {
    if (!object) {
        return;
    }
    if (delaySeconds > 0.0f) {
        // Keeps the id instead of the pointer because the object may be gone before its time. At
        // clock time 10.0 a delay of 2.5 is due at 12.5; a zero or negative delay marks the object
        // at once.
        delayed_.push_back({object->id(), clock_.time() + delaySeconds});
        return;
    }
    markForDestruction(object);
}

void World::markForDestruction(GameObject* object) {
    if (object->destroying_) {
        return;
    }
    Trace::record("object_destroyed", {{"name", object->name()}});
    // The vector grows while it is walked by index, which visits the whole subtree level by level.
    // Only the top object is queued, as runEndSteps descends to the children itself.
    std::vector<GameObject*> subtree{object};
    for (std::size_t i = 0; i < subtree.size(); ++i) {
        GameObject* node = subtree[i];
        node->destroying_ = true;
        for (const auto& component : node->components_) {
            component->destroying_ = true;
            routines_.stopAll(component.get());
        }
        for (Transform* child : node->transform()->children()) {
            subtree.push_back(child->gameObject());
        }
    }
    destroyQueue_.push_back(object);
}

void World::destroy(Component* component) {
    if (!component || component->destroying_) {
        return;
    }
    // An object cannot lose its transform alone, so destroying the transform destroys the object.
    if (component == component->gameObject()->transform()) {
        destroy(component->gameObject());
        return;
    }
    component->destroying_ = true;
    routines_.stopAll(component);
    componentDestroyQueue_.push_back(component);
}

void World::destroyImmediate(GameObject* object) {
    // An object already marked keeps its place in the queue and gets its end steps from the sweep.
    if (!object || object->destroying_) {
        return;
    }
    markForDestruction(object);
    // Taken back out of the queue that markForDestruction filled, so the sweep does not finish it
    // a second time.
    std::erase(destroyQueue_, object);
    runEndSteps(object);
    Transform* transform = object->transform();
    if (transform->parent()) {
        transform->detachFromParent();
    }
    finished_.push_back(object);
}

void World::destroyAllIn(Scene& scene) {
    // Only marks, working from a copy of the root list; the end steps wait for the next sweep.
    for (Transform* root : std::vector<Transform*>(scene.roots())) {
        markForDestruction(root->gameObject());
    }
}

void World::runEndSteps(Component* component) {
    // onDisable comes before onDestroy, and a component that never awoke gets neither. Clearing
    // both flags makes a repeated call harmless, as when a child and then its parent are destroyed
    // in one frame.
    if (component->enabledObserved_) {
        disable(component);
    }
    if (component->awoken_) {
        component->awoken_ = false;
        component->onDestroy();
    }
}

void World::runEndSteps(GameObject* object) {
    std::vector<Component*> components;
    for (const auto& owned : object->components_) {
        components.push_back(owned.get());
    }
    for (Component* component : components) {
        runEndSteps(component);
    }
    std::vector<Transform*> children = object->transform()->children();
    for (Transform* child : children) {
        runEndSteps(child->gameObject());
    }
}

void World::sweep() {
    double now = clock_.time();
    std::vector<DelayedDestroy> due;
    std::erase_if(delayed_, [&](const DelayedDestroy& d) {
        // The small tolerance absorbs rounding in the sums of times: an object due at 12.5 goes at
        // 12.49999995 instead of waiting another frame.
        if (d.dueTime <= now + 1e-7) {
            due.push_back(d);
            return true;
        }
        return false;
    });
    for (const DelayedDestroy& d : due) {
        // The cast relies on delayed_ holding ids of game objects only. An object that no longer
        // resolves is passed over.
        if (auto* object = static_cast<GameObject*>(Object::resolve(d.object))) {
            markForDestruction(object);
        }
    }
    // End steps may destroy further objects; keep going until nothing is left to end.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        // Moving the queues out lets end steps add to the members. If A's onDestroy destroys B,
        // this round ends A and the next ends B; nothing is released until both are done.
        std::vector<GameObject*> objects = std::move(destroyQueue_);
        destroyQueue_.clear();
        std::vector<Component*> components = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (GameObject* object : objects) {
            runEndSteps(object);
            finished_.push_back(object);
        }
        for (Component* component : components) {
            runEndSteps(component);
            finishedComponents_.push_back(component);
        }
    }
    release();
}

void World::release() {
    if (finished_.empty() && finishedComponents_.empty()) {
        return;
    }
    // The predicate reads the components, so the lists must be purged before their owners let go
    // of them.
    auto gone = [](Component* c) { return c->destroying_; };
    std::erase_if(updates_, gone);
    std::erase_if(fixedUpdates_, gone);
    std::erase_if(lateUpdates_, gone);
    std::erase_if(startQueue_, gone);
    std::erase_if(pendingCreation_, gone);

    for (Component* component : finishedComponents_) {
        GameObject* owner = component->gameObject();
        // When the owner is being destroyed as well, its components are left to go with it.
        if (!owner->destroying_) {
            std::erase_if(owner->components_, [&](const auto& owned) { return owned.get() == component; });
        }
    }
    finishedComponents_.clear();

    std::set<Scene*> scenes;
    for (GameObject* object : finished_) {
        Transform* transform = object->transform();
        // A surviving parent must not keep a destroyed child in its list; below a destroyed parent
        // the link can stay.
        if (transform->parent() && !transform->parent()->gameObject()->destroying_) {
            transform->detachFromParent();
        }
        scenes.insert(object->scene());
    }
    finished_.clear();
    for (Scene* scene : scenes) {
        scene->removeDestroyed();
    }
}

} // namespace engine
