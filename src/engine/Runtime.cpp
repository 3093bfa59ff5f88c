/*
 * Builds the engine's subsystems, drives them through a fixed frame order and takes them down
 * again by dependency. The constructor publishes the runtime as the current one, step() runs one
 * frame and calls the hooks that services registered between the built-in stages, and the
 * destructor ends scenes, then services, then the core objects.
 */
#include "engine/Runtime.h"

#include "engine/input/Input.h"
#include "engine/platform/Trace.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneCatalog.h"
#include "engine/scene/SceneSystem.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"
#include "engine/time/Random.h"
#include "engine/time/RoutineScheduler.h"
#include "engine/tween/TweenSystem.h"

#include <cassert>
#include <stdexcept>

namespace engine {
Runtime::Runtime(RuntimeOptions options)
    : clock_(std::make_unique<Clock>()), routines_(std::make_unique<RoutineScheduler>(*clock_)),
      world_(std::make_unique<World>(*clock_, *routines_)), catalog_(std::make_unique<SceneCatalog>()),
      scenes_(std::make_unique<SceneSystem>(*world_, *catalog_)), resources_(std::make_unique<ResourceStore>()),
      tweens_(std::make_unique<TweenSystem>(*clock_)), input_(std::make_unique<InputSystem>()),
      random_(std::make_unique<RandomSource>(options.seed)), trace_(std::move(options.trace)) {
    // A throw here leaves the existing runtime current, since the destructor does not run for an
    // object whose constructor failed.
    if (current_) {
        throw std::logic_error("only one engine runtime can exist at a time");
    }
    current_ = this;
    Clock::active_ = clock_.get();
    clock_->publishDeltaTime();
    application_.dataDirectory = std::move(options.dataDirectory);
    application_.screenWidth = options.screenWidth;
    application_.screenHeight = options.screenHeight;
}

Runtime::~Runtime() {
    // Objects end first, while every service they may call in their end steps still exists.
    scenes_->unloadAll();
    // A service ending may look another one up, but no longer itself.
    while (!services_.empty()) {
        // The entry leaves the list and its slot is cleared before the object dies, so a lookup
        // from its destructor cannot return the dying service. The loop asks for emptiness again
        // after that, so a service made meanwhile is ended too.
        ServiceEntry last = std::move(services_.back());
        services_.pop_back();
        serviceSlots_[last.slot] = nullptr;
        last.object.reset();
    }
    // Users go before what they refer to: scenes hold the world, the world holds the routines.
    // current_ is still set here, so their destructors can reach the runtime.
    scenes_.reset();
    world_.reset();
    routines_.reset();
    current_ = nullptr;
    Clock::active_ = nullptr;
}

void Runtime::addFrameHook(FramePhase phase, std::function<void()> hook) {
    hooks_[static_cast<int>(phase)].push_back(std::move(hook));
}

void Runtime::runHooks(FramePhase phase) {
    auto& hooks = hooks_[static_cast<int>(phase)];
    if (hooks.empty()) {
        return; // most phases of most frames: a deque's size is dearer to ask than its emptiness
    }
    // The size is read again on each pass, so a hook added to this phase by a running hook still
    // runs in the same pass. Iterators would be invalidated by that push_back.
    for (std::size_t i = 0; i < hooks.size(); ++i) {
        hooks[i]();
    }
}

void Runtime::step(double unscaledDelta) {
    scenes_->setInFrame(true);
    clock_->beginFrame(unscaledDelta);

    runHooks(FramePhase::InputSources);
    input_->beginFrame();
    runHooks(FramePhase::Input);

    for (int steps = clock_->takeFixedSteps(); steps > 0; --steps) {
        clock_->beginFixedStep();
        world_->runFixedUpdate();
        runHooks(FramePhase::PhysicsStep);
        clock_->endFixedStep();
    }

    world_->runStartSteps();
    world_->runUpdate();
    runHooks(FramePhase::BeforeRoutines);
    routines_->resumeDue();
    tweens_->advance();
    runHooks(FramePhase::Animation);
    world_->runLateUpdate();
    runHooks(FramePhase::Draw);

    // Destroyed objects are swept before a pending load is processed, and the EndOfFrame hooks run
    // after both.
    world_->sweep();
    scenes_->setInFrame(false);
    scenes_->processPendingLoads();
    runHooks(FramePhase::EndOfFrame);
}

} // namespace engine
