/*
 * Passes a component's enabled changes and routines on to the current runtime, with the component
 * as the routines' owner. name() and startRoutine read gameObject_, so they need a component that
 * has been attached to an object.
 */
#include "engine/scene/Component.h"

#include "engine/Runtime.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/RoutineScheduler.h"

namespace engine {

// Takes over the enabled flag alone. Owner pointers, copier, hook bits and lifecycle flags keep
// their defaults until attach fills them in.
Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

Component::~Component() = default;

const std::string& Component::name() const { return gameObject_->name(); }

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    Runtime::current().world().enabledChanged(this);
}

RoutineHandle Component::startRoutine(Routine routine) {
    if (destroying_ || !gameObject_->activeInHierarchy()) {
        Log::error("a routine cannot start on the inactive object \"" + gameObject_->name() + "\"");
        return {};
    }
    return Runtime::current().routines().start(std::move(routine), this);
}

void Component::stopRoutine(RoutineHandle handle) { handle.stop(); }

void Component::stopAllRoutines() { Runtime::current().routines().stopAll(this); }

} // namespace engine
