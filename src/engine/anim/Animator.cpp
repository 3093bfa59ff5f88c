/*
 * Plays a controller's state machine on one object. Game code writes parameters into values_, and
 * advance() moves the play time, applies root motion, fires the events passed, may take one
 * transition and then poses the transforms. enterState() is the common way into a state, and
 * epoch_ rises with each state or controller change, so that code which has just called a handler
 * can tell that its state is stale. A timeline clip, while set, replaces the state's pose and root
 * motion, but the state's time, events and transitions go on.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/platform/Log.h"
#include "engine/platform/Trace.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

const char* typeName(AnimatorParameterType type) {
    switch (type) {
    case AnimatorParameterType::Float:
        return "float";
    case AnimatorParameterType::Int:
        return "integer";
    case AnimatorParameterType::Bool:
        return "boolean";
    case AnimatorParameterType::Trigger:
        return "trigger";
    }
    return "parameter";
}

// Whether a play from `from` to `to` (normalised) reaches the exit time: once for a state that
// holds its last pose, and once per pass for a looping one.
bool reachesExitTime(float exitTime, double from, double to, bool loop) {
    if (to < exitTime) {
        return false;
    }
    // A state that holds its last pose passes this test on each later frame as well, so a
    // condition that comes true afterwards can still let it leave.
    if (!loop) {
        return true;
    }
    // Counts crossings of the fractional part. With exit time 0.75, going from 1.7 to 1.8 changes
    // the floor from 0 to 1 and passes; going from 1.8 to 2.5 stays at 1 and does not.
    double fraction = exitTime - std::floor(exitTime);
    return std::floor(to - fraction) > std::floor(from - fraction);
}

// The state's loop flag decides here, not the clip's own.
float sampleTime(const AnimatorController::State& state, double time) {
    return state.clip->sampleTime(time, state.loop);
}

} // namespace

// Settings are copied but play is not: going through setController() starts the copy in the
// default state with default parameter values. The other animator's bindings are left behind
// because they were made for its transform.
Animator::Animator(const Animator& other)
    : Component(other), updateMode_(other.updateMode_), applyRootMotion_(other.applyRootMotion_),
      speed_(other.speed_) {
    setController(other.controller_);
}

void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    values_.clear();
    bindings_.clear();
    blendDuration_ = 0.0f;
    state_ = -1;
    // Raised even when there is no new controller or no default state, so an event loop whose
    // handler called this still stops.
    ++epoch_;
    if (!controller_) {
        return;
    }
    for (const AnimatorController::Parameter& parameter : controller_->parameters()) {
        // values_ follows the order of parameters(), so one index serves both. Floats and integers
        // keep their default; booleans and triggers become 0 or 1, so a default of 0.5 is stored
        // as 1.
        values_.push_back(parameter.type == AnimatorParameterType::Float ||
                                  parameter.type == AnimatorParameterType::Int
                              ? parameter.defaultValue
                              : (parameter.defaultValue != 0.0f ? 1.0f : 0.0f));
    }
    if (controller_->defaultState() >= 0) {
        enterState(controller_->defaultState(), 0.0f, 0.0f);
    }
}

void Animator::onEnable() {
    AnimatorSystem::current().add(*this);
}

void Animator::onDisable() {
    AnimatorSystem::current().remove(*this);
}

// The key, not the message, decides what counts as a repeat. The prefixes "parameter:" and
// "event:" keep a parameter and an event of the same name apart.
void Animator::reportOnce(std::string key, const std::string& message) const {
    if (std::find(reported_.begin(), reported_.end(), key) != reported_.end()) {
        return;
    }
    reported_.push_back(std::move(key));
    Diagnostics::warning(message);
}

// Gives an index valid for both parameters() and values_, or -1 when there is no controller, no
// such name or a different type. Setters then do nothing and getters return false or zero.
int Animator::parameterFor(std::string_view name, AnimatorParameterType type) const {
    int index = controller_ ? controller_->findParameter(name) : -1;
    if (index >= 0 && controller_->parameters()[index].type == type) {
        return index;
    }
    reportOnce(std::string("parameter:") + std::string(name), "the animator of \"" + gameObject()->name() +
                                                                  "\" has no " + typeName(type) + " \"" +
                                                                  std::string(name) + "\"");
    return -1;
}

// The call is traced even if the trigger does not exist. A raised trigger waits until a transition
// that tests it is taken, resetTrigger() lowers it or the controller is set again.
void Animator::setTrigger(std::string_view name) {
    Trace::record("animator_trigger", {{"object", gameObject()->name()}, {"trigger", name}});
    if (int index = parameterFor(name, AnimatorParameterType::Trigger); index >= 0) {
        values_[index] = 1.0f;
    }
}

void Animator::resetTrigger(std::string_view name) {
    if (int index = parameterFor(name, AnimatorParameterType::Trigger); index >= 0) {
        values_[index] = 0.0f;
    }
}

void Animator::setBool(std::string_view name, bool value) {
    if (int index = parameterFor(name, AnimatorParameterType::Bool); index >= 0) {
        values_[index] = value ? 1.0f : 0.0f;
    }
}

bool Animator::getBool(std::string_view name) const {
    int index = parameterFor(name, AnimatorParameterType::Bool);
    return index >= 0 && values_[index] != 0.0f;
}

void Animator::setFloat(std::string_view name, float value) {
    if (int index = parameterFor(name, AnimatorParameterType::Float); index >= 0) {
        values_[index] = value;
    }
}

float Animator::getFloat(std::string_view name) const {
    int index = parameterFor(name, AnimatorParameterType::Float);
    return index >= 0 ? values_[index] : 0.0f;
}

// Integers share the float storage, which holds whole numbers exactly up to 16,777,216 in size.
void Animator::setInteger(std::string_view name, int value) {
    if (int index = parameterFor(name, AnimatorParameterType::Int); index >= 0) {
        values_[index] = static_cast<float>(value);
    }
}

int Animator::getInteger(std::string_view name) const {
    int index = parameterFor(name, AnimatorParameterType::Int);
    return index >= 0 ? static_cast<int>(values_[index]) : 0;
}

const AnimatorController::State* Animator::currentState() const {
    return controller_ && state_ >= 0 ? &controller_->states()[state_] : nullptr;
}

AnimatorStateInfo Animator::getCurrentAnimatorStateInfo(int layer) const {
    const AnimatorController::State* state = currentState();
    if (layer != 0 || !state) {
        return {};
    }
    // The normalised time is not wrapped: 5 seconds into a state of length 2 reads as 2.5, the
    // whole part counting finished passes.
    return {state->hash, static_cast<float>(time_ / state->length), state->length, state->speed, state->loop};
}

void Animator::play(int stateHash, int layer, float normalizedTime) {
    int state = controller_ ? controller_->findStateByHash(stateHash) : -1;
    // Layers 0 and -1 both mean the single layer there is.
    if ((layer != 0 && layer != -1) || state < 0) {
        Diagnostics::warning("the animator of \"" + gameObject()->name() + "\" has no state with hash " +
                             std::to_string(stateHash) + " on layer " + std::to_string(layer));
        return;
    }
    // Enters without a blend, and starts the state again if it is already the current one.
    enterState(state, normalizedTime, 0.0f);
}

void Animator::play(std::string_view stateName, int layer, float normalizedTime) {
    play(stringToHash(stateName), layer, normalizedTime);
}

void Animator::setTimelineClip(std::shared_ptr<const AnimationClip> clip, float clipTime) {
    if (timeline_.clip != clip || clipTime < timeline_.rootTime) {
        // A new clip, or the same one from its start again: its root motion starts from here.
        timeline_ = {std::move(clip), clipTime, clipTime};
    }
    // rootTime stays behind on purpose: it marks how far root motion has been applied. With it at
    // 0.5, setting 0.8 and then 1.1 before the next pose moves the object by the travel from 0.5
    // to 1.1.
    timeline_.time = clipTime;
}

void Animator::clearTimelineClip() {
    if (timeline_.clip && isActiveAndEnabled()) {
        applyTimelinePose(); // the last time set has not been shown yet
    }
    timeline_ = {};
}

void Animator::enterState(int state, float normalizedTime, float blendSeconds) {
    const AnimatorController::State& next = controller_->states()[state];
    blendDuration_ = 0.0f;
    if (blendSeconds > 0.0f && next.clip) {
        // The starting pose is captured through the next clip's binding, the same one applyPose()
        // later blends with. This has to happen before the new clip poses anything.
        bindingFor(next.clip).capture(blendFrom_);
        blendClip_ = next.clip.get();
        blendElapsed_ = 0.0f;
        blendDuration_ = blendSeconds;
    }
    state_ = state;
    time_ = static_cast<double>(normalizedTime) * next.length;
    // Lets the first advance include an event lying exactly at the entry time, such as one at 0.
    freshEntry_ = true;
    ++epoch_;
}

// Bindings are made on first use and found again by clip identity, so two clips with equal curves
// still get one each. setController() drops them.
ClipBinding& Animator::bindingFor(const std::shared_ptr<const AnimationClip>& clip) {
    for (ClipBinding& binding : bindings_) {
        if (binding.clip() == clip.get()) {
            return binding;
        }
    }
    return bindings_.emplace_back(clip, *transform());
}

void Animator::advance() {
    const AnimatorController::State* state = currentState();
    if (!state) {
        return;
    }
    float delta =
        updateMode_ == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    // Negative speeds count as zero, so time stands still instead of running backwards.
    float rate = std::max(0.0f, speed_) * std::max(0.0f, state->speed);
    double from = time_;
    double to = time_ + static_cast<double>(delta) * rate;
    bool inclusive = freshEntry_;
    // Stored before events fire, because a handler may call play(), and the time and entry flag it
    // sets must not be overwritten afterwards.
    time_ = to;
    freshEntry_ = false;

    // The object moves by the difference between two total displacements, which also holds across
    // a loop's seam. This comes before the events, so handlers see the new position. With a
    // timeline clip set it is left out, or both would move the object.
    if (state->clip && applyRootMotion_ && !timeline_.clip && state->clip->hasRootMotion()) {
        moveRoot(state->clip->rootDisplacement(to, state->loop) -
                 state->clip->rootDisplacement(from, state->loop));
    }
    if (state->clip && !fireEvents(*state, from, to, inclusive)) {
        return; // an event handler replaced the state, the controller or the animator itself
    }
    // Tested over the span just played, in lengths of the state. A transition taken here is posed
    // in this same frame.
    if (int transition = chooseTransition(from / state->length, to / state->length); transition >= 0) {
        takeTransition(transition);
    }
    // Blending follows the animator's speed but not the state's, so a slow state still blends in
    // at the normal pace. A blend begun just above already receives this frame's time.
    applyPose(delta * std::max(0.0f, speed_));
}

bool Animator::fireEvents(const AnimatorController::State& state, double from, double to,
                          bool fromInclusive) {
    const AnimationClip& clip = *state.clip;
    if (clip.events().empty()) {
        return true;
    }
    double length = clip.length();
    dueEvents_.clear();
    double lastPass = state.loop ? std::floor(to / length) : 0.0;
    // Walks each pass the span touches. For a looping clip of length 1 with an event at 0.2, going
    // from 0.9 to 2.3 finds it at 1.2 and 2.2, so it fires twice. A held state already at or past
    // the end starts beyond pass 0, and the loop does not run.
    for (double pass = std::floor(from / length); pass <= lastPass; ++pass) {
        double passStart = pass * length;
        for (const AnimationEvent& event : clip.events()) {
            double at = passStart + event.time;
            // The end of a span is included and its start is not, so an event exactly on a frame
            // boundary fires once. A fresh entry includes the start, since no earlier span covered
            // it.
            bool afterStart = fromInclusive ? at >= from : at > from;
            if (afterStart && at <= to) {
                dueEvents_.push_back(&event);
            }
        }
        if (!state.loop) {
            break;
        }
    }
    if (dueEvents_.empty()) {
        return true;
    }
    // A handler may drop the controller, and with it the last other owner of the clip. This copy
    // keeps the clip and the event pointers into it alive until the loop ends.
    std::shared_ptr<const AnimationClip> keepAlive = state.clip;
    // Moved to a local so that a handler which leads back into this method cannot alter the list
    // being walked. It is handed back afterwards to reuse its storage.
    std::vector<const AnimationEvent*> due = std::move(dueEvents_);
    unsigned epoch = epoch_;
    bool carryOn = true;
    for (const AnimationEvent* event : due) {
        dispatch(*event, clip);
        // The remaining events are dropped once the state has changed or the animator is off, and
        // the false result makes advance() skip the transition and the pose for this frame.
        if (epoch != epoch_ || !isActiveAndEnabled()) {
            carryOn = false;
            break;
        }
    }
    dueEvents_ = std::move(due);
    return carryOn;
}

bool Animator::dispatch(const AnimationEvent& event, const AnimationClip& clip) {
    // Receivers are gathered first because a handler may add or remove components, which would
    // disturb a walk over the live list.
    std::vector<std::pair<Component*, AnimationEventReceiver*>> receivers;
    for (const auto& component : gameObject()->components()) {
        if (auto* receiver = dynamic_cast<AnimationEventReceiver*>(component.get())) {
            receivers.emplace_back(component.get(), receiver);
        }
    }
    bool handled = false;
    for (auto [component, receiver] : receivers) {
        if (!component->isDestroying()) {
            // The call stands before the "or", so later receivers still get the event after one
            // has handled it; the other way round would short-circuit.
            handled = receiver->onAnimationEvent(event.functionName, event.stringParameter) || handled;
        }
    }
    if (!handled) {
        reportOnce("event:" + event.functionName,
                   "the animation event \"" + event.functionName + "\" of the clip \"" + clip.name() +
                       "\" has no receiver on \"" + gameObject()->name() + "\"");
    }
    return handled;
}

// Exit time and conditions must hold together. With an exit time alone, reaching it is enough;
// with neither, the transition is ready at once.
bool Animator::transitionReady(const AnimatorController::Transition& transition, double fromNormalized,
                               double toNormalized) const {
    if (transition.exitTime &&
        !reachesExitTime(*transition.exitTime, fromNormalized, toNormalized, currentState()->loop)) {
        return false;
    }
    for (const AnimatorController::Condition& condition : transition.conditions) {
        float value = values_[condition.parameter];
        bool holds = false;
        switch (condition.mode) {
        // A trigger is read just like a boolean; the difference is that takeTransition() lowers it
        // afterwards.
        case AnimatorConditionMode::Trigger:
        case AnimatorConditionMode::True:
            holds = value != 0.0f;
            break;
        case AnimatorConditionMode::False:
            holds = value == 0.0f;
            break;
        case AnimatorConditionMode::Greater:
            holds = value > condition.threshold;
            break;
        case AnimatorConditionMode::Less:
            holds = value < condition.threshold;
            break;
        case AnimatorConditionMode::Equals:
            holds = value == condition.threshold;
            break;
        case AnimatorConditionMode::NotEqual:
            holds = value != condition.threshold;
            break;
        }
        if (!holds) {
            return false;
        }
    }
    return true;
}

// Needs a current state. Transitions from any state come before the state's own, and within each
// list the first one ready wins, so list order is priority.
int Animator::chooseTransition(double fromNormalized, double toNormalized) const {
    const std::vector<AnimatorController::Transition>& transitions = controller_->transitions();
    for (int index : controller_->anyStateTransitions()) {
        const AnimatorController::Transition& transition = transitions[index];
        // Without this check, a transition whose boolean stays true would enter its own target
        // again on each frame and hold it at its start.
        if ((transition.to != state_ || transition.canTransitionToSelf) &&
            transitionReady(transition, fromNormalized, toNormalized)) {
            return index;
        }
    }
    for (int index : currentState()->transitions) {
        if (transitionReady(transitions[index], fromNormalized, toNormalized)) {
            return index;
        }
    }
    return -1;
}

void Animator::takeTransition(int index) {
    const AnimatorController::Transition& transition = controller_->transitions()[index];
    // Lowers just the triggers this transition tested; others stay raised for a later one. The
    // offset passed on is a fraction of the next state's length, the duration is in seconds.
    for (const AnimatorController::Condition& condition : transition.conditions) {
        if (condition.mode == AnimatorConditionMode::Trigger) {
            values_[condition.parameter] = 0.0f;
        }
    }
    enterState(transition.to, transition.offset, transition.duration);
}

void Animator::applyPose(float deltaTime) {
    // The timeline pose goes first, and a blend in progress stands still meanwhile because its
    // elapsed time is not advanced.
    if (timeline_.clip) {
        applyTimelinePose();
        return;
    }
    const AnimatorController::State* state = currentState();
    if (!state->clip) {
        return;
    }
    ClipBinding& binding = bindingFor(state->clip);
    float clipTime = sampleTime(*state, time_);
    // The captured pose belongs to one clip, so it is used with that clip alone. The weight is the
    // elapsed share: 0.05 of 0.2 seconds gives 0.25. Once the time is up, the blend is switched
    // off and the clip applies in full.
    if (blendDuration_ > 0.0f && blendClip_ == state->clip.get()) {
        blendElapsed_ += deltaTime;
        if (blendElapsed_ < blendDuration_) {
            binding.applyBlended(clipTime, blendFrom_, blendElapsed_ / blendDuration_);
            return;
        }
    }
    blendDuration_ = 0.0f;
    binding.apply(clipTime);
}

void Animator::applyTimelinePose() {
    const AnimationClip& clip = *timeline_.clip;
    if (clip.hasRootMotion()) {
        bool loop = clip.isLooping();
        moveRoot(clip.rootDisplacement(timeline_.time, loop) -
                 clip.rootDisplacement(timeline_.rootTime, loop));
        // Catching up here means that posing again at an unchanged time moves the object no
        // further.
        timeline_.rootTime = timeline_.time;
    }
    bindingFor(timeline_.clip).apply(clip.sampleTime(timeline_.time, clip.isLooping()));
}

void Animator::moveRoot(Vector3 displacement) {
    Transform* root = transform();
    // The displacement is in the object's own axes, so it is turned by the current rotation before
    // it is added to the position.
    root->setPosition(root->position() + root->rotation() * displacement);
}

} // namespace engine
