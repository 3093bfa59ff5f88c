#pragma once

#include "engine/scene/Object.h"

#include <vector>

namespace engine {

class Clock;
class Component;
class GameObject;
class RoutineScheduler;
class Scene;

// The lifecycle of every component of the runtime: creation steps, enabling, start-up steps, the
// per-frame hooks and destruction. Lists are never changed while they are walked: new entries
// wait for the next pass, destroyed ones are skipped and swept at the end of the frame.
class World {
public:
    World(const Clock& clock, RoutineScheduler& routines);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Inside a batch the creation steps wait until the outermost batch closes, so every
    // component of a scene or template is created before any of them runs its creation step.
    class CreationBatch {
    public:
        explicit CreationBatch(World& world) : world_(world) { world_.beginCreation(); }
        ~CreationBatch() { world_.endCreation(); }
        CreationBatch(const CreationBatch&) = delete;
        CreationBatch& operator=(const CreationBatch&) = delete;

    private:
        World& world_;
    };

    void componentAttached(Component* component);
    void activationChanged(GameObject* object);
    void enabledChanged(Component* component);

    void runStartSteps();
    void runFixedUpdate();
    void runUpdate();
    void runLateUpdate();

    void destroy(GameObject* object, float delaySeconds = 0.0f);
    void destroy(Component* component);
    // Takes the object out of the hierarchy and runs its end steps at once; memory goes at the
    // end of the frame like any other destroyed object.
    void destroyImmediate(GameObject* object);
    void destroyAllIn(Scene& scene);
    // End of the frame: delayed destroys that are due, then everything marked goes.
    void sweep();

private:
    struct DelayedDestroy {
        ObjectId object;
        double dueTime;
    };

    void beginCreation();
    void endCreation();
    void runCreationStep(Component* component);
    void enable(Component* component);
    void disable(Component* component);
    void queueStart(Component* component);
    void applyActivation(GameObject* object, bool parentActive);
    void markForDestruction(GameObject* object);
    void runEndSteps(GameObject* object);
    void runEndSteps(Component* component);
    void release();

    const Clock& clock_;
    RoutineScheduler& routines_;
    int creationDepth_ = 0;
    std::vector<Component*> pendingCreation_;
    std::vector<Component*> startQueue_;
    std::vector<Component*> updates_;
    std::vector<Component*> fixedUpdates_;
    std::vector<Component*> lateUpdates_;
    std::vector<GameObject*> destroyQueue_;
    std::vector<Component*> componentDestroyQueue_;
    std::vector<GameObject*> finished_;
    std::vector<Component*> finishedComponents_;
    std::vector<DelayedDestroy> delayed_;
};

} // namespace engine
