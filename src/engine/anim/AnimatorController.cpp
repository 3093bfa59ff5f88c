/*
 * Builds the state machine as flat lists whose entries refer to each other by index: a transition
 * stores the numbers of its states and parameters, and each state lists the numbers of its
 * outgoing transitions. Names are resolved while a definition is added, so both states of a
 * transition must exist before addTransition is called, whereas parameters may be declared by
 * their first condition. Entries are only appended, which keeps every stored index valid.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/anim/AnimatorHash.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

// Gives the type under which a condition declares a parameter that does not exist yet.
AnimatorParameterType impliedType(AnimatorConditionMode mode) {
    switch (mode) {
    case AnimatorConditionMode::Trigger:
        return AnimatorParameterType::Trigger;
    case AnimatorConditionMode::True:
    case AnimatorConditionMode::False:
        return AnimatorParameterType::Bool;
    case AnimatorConditionMode::Greater:
    case AnimatorConditionMode::Less:
        return AnimatorParameterType::Float;
    case AnimatorConditionMode::Equals:
    case AnimatorConditionMode::NotEqual:
        return AnimatorParameterType::Int;
    }
    // Reached only with a value outside the enumerators; without a default label, compilers can
    // warn when a new mode is not handled above.
    return AnimatorParameterType::Float;
}

// Greater and Less also accept an integer, although on their own they declare a float. An integer
// compared this way must therefore be declared first: if Greater on "combo" comes before Equals on
// "combo", the parameter is already a float and the Equals condition throws.
bool typeFits(AnimatorConditionMode mode, AnimatorParameterType type) {
    if (mode == AnimatorConditionMode::Greater || mode == AnimatorConditionMode::Less) {
        return type == AnimatorParameterType::Float || type == AnimatorParameterType::Int;
    }
    return type == impliedType(mode);
}

} // namespace

AnimatorController::AnimatorController(std::string name) : name_(std::move(name)) {}

void AnimatorController::addParameter(std::string name, AnimatorParameterType type, float defaultValue) {
    if (findParameter(name) >= 0) {
        throw std::invalid_argument("the animator controller \"" + name_ + "\" already has a parameter \"" +
                                    name + "\"");
    }
    parameters_.push_back({std::move(name), type, defaultValue});
}

void AnimatorController::addState(AnimatorStateDefinition definition) {
    // AnyState is reserved because addTransition reads that name as "from every state", so a real
    // state called that could never be a source.
    if (definition.name.empty() || definition.name == AnyState || findState(definition.name) >= 0) {
        throw std::invalid_argument("the animator controller \"" + name_ + "\" cannot add a state named \"" +
                                    definition.name + "\"");
    }
    // The clip's length wins; the definition's own length counts only without a clip.
    float length = definition.clip ? definition.clip->length() : definition.length;
    // Written as a negated comparison so that a NaN length is refused too; `length <= 0.0f` would
    // let it through.
    if (!(length > 0.0f)) {
        throw std::invalid_argument("the state \"" + definition.name + "\" needs a length above zero");
    }
    bool loop = definition.loop.value_or(definition.clip && definition.clip->isLooping());
    int hash = animatorHash(definition.name);
    // Equal names were refused above, so this catches two different names with the same hash.
    // findStateByHash returns the first match and could never reach the second state.
    if (findStateByHash(hash) >= 0) {
        throw std::invalid_argument("the state name \"" + definition.name + "\" hashes like another state's");
    }
    states_.push_back(
        {std::move(definition.name), hash, std::move(definition.clip), length, definition.speed, loop, {}});
    // The default is negative only while no state has been added, so the state just appended has
    // index 0.
    if (defaultState_ < 0) {
        defaultState_ = 0;
    }
}

void AnimatorController::setDefaultState(std::string_view name) {
    // An unknown name throws before the assignment, so the earlier default stays in place.
    defaultState_ = stateIndex(name, "default");
}

// Returns the index of the condition's parameter, declaring it with a default of 0 when it is new
// and throwing when its existing type does not fit the mode.
int AnimatorController::declareFor(const AnimatorCondition& condition) {
    int index = findParameter(condition.parameter);
    if (index < 0) {
        addParameter(condition.parameter, impliedType(condition.mode));
        return static_cast<int>(parameters_.size()) - 1;
    }
    if (!typeFits(condition.mode, parameters_[index].type)) {
        throw std::invalid_argument("the parameter \"" + condition.parameter + "\" of \"" + name_ +
                                    "\" is used as another type");
    }
    return index;
}

void AnimatorController::addTransition(AnimatorTransitionDefinition definition) {
    // Tests whether an exit time is present, not its value: an exit time of 0 is enough to stand
    // without conditions.
    if (definition.conditions.empty() && !definition.exitTime) {
        throw std::invalid_argument("a transition from \"" + definition.from + "\" to \"" + definition.to +
                                    "\" needs a condition or an exit time");
    }
    bool fromAny = definition.from == AnyState;
    // Any-state transitions store -1 as their source and skip the source lookup. A negative or NaN
    // duration becomes 0, which cuts without a blend.
    Transition transition{fromAny ? -1 : stateIndex(definition.from, "source"),
                          stateIndex(definition.to, "destination"),
                          {},
                          definition.exitTime,
                          std::max(0.0f, definition.duration),
                          definition.offset,
                          definition.canTransitionToSelf};
    for (const AnimatorCondition& condition : definition.conditions) {
        transition.conditions.push_back({condition.mode, declareFor(condition), condition.threshold});
    }
    // Taken before the push, so it is the position the new transition will have. Transitions of
    // all sources share one numbering: with two already stored, the next gets 2, whichever list
    // records it.
    int index = static_cast<int>(transitions_.size());
    transitions_.push_back(std::move(transition));
    if (fromAny) {
        anyStateTransitions_.push_back(index);
    } else {
        states_[transitions_.back().from].transitions.push_back(index);
    }
}

// Turns a name into an index or throws; `role` only words the message.
int AnimatorController::stateIndex(std::string_view name, std::string_view role) const {
    int index = findState(name);
    if (index < 0) {
        throw std::invalid_argument("the animator controller \"" + name_ + "\" has no " + std::string(role) +
                                    " state \"" + std::string(name) + "\"");
    }
    return index;
}

int AnimatorController::findState(std::string_view name) const {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int AnimatorController::findStateByHash(int hash) const {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].hash == hash) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int AnimatorController::findParameter(std::string_view name) const {
    for (std::size_t i = 0; i < parameters_.size(); ++i) {
        if (parameters_[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::vector<std::shared_ptr<const AnimationClip>> AnimatorController::animationClips() const {
    std::vector<std::shared_ptr<const AnimationClip>> clips;
    for (const State& state : states_) {
        // Compares the shared pointers, so two separate clip objects with equal content are both
        // listed.
        if (state.clip && std::find(clips.begin(), clips.end(), state.clip) == clips.end()) {
            clips.push_back(state.clip);
        }
    }
    return clips;
}

} // namespace engine
