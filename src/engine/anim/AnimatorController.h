#pragma once

#include "engine/anim/AnimationClip.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

// Trigger: the trigger is set (the transition consumes it). True/False: a boolean. Greater and
// Less: a float or integer against the threshold. Equals and NotEqual: an integer.
enum class AnimatorConditionMode { Trigger, True, False, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::Trigger;
    std::string parameter{};
    float threshold = 0.0f;

    static AnimatorCondition trigger(std::string name) {
        return {AnimatorConditionMode::Trigger, std::move(name)};
    }
    static AnimatorCondition isTrue(std::string name) {
        return {AnimatorConditionMode::True, std::move(name)};
    }
    static AnimatorCondition isFalse(std::string name) {
        return {AnimatorConditionMode::False, std::move(name)};
    }
    static AnimatorCondition greater(std::string name, float threshold) {
        return {AnimatorConditionMode::Greater, std::move(name), threshold};
    }
    static AnimatorCondition less(std::string name, float threshold) {
        return {AnimatorConditionMode::Less, std::move(name), threshold};
    }
    static AnimatorCondition equals(std::string name, int value) {
        return {AnimatorConditionMode::Equals, std::move(name), static_cast<float>(value)};
    }
    static AnimatorCondition notEqual(std::string name, int value) {
        return {AnimatorConditionMode::NotEqual, std::move(name), static_cast<float>(value)};
    }
};

struct AnimatorStateDefinition {
    std::string name{};
    // The clip that poses the figure in this state; without one the state only keeps time.
    std::shared_ptr<const AnimationClip> clip{};
    float length = 1.0f; // seconds of one pass when there is no clip
    float speed = 1.0f;  // multiplies the animator's own speed
    // Unset: the clip's own loop flag, or no loop without a clip.
    std::optional<bool> loop{};
};

struct AnimatorTransitionDefinition {
    std::string from{}; // a state name, or AnimatorController::AnyState
    std::string to{};
    std::vector<AnimatorCondition> conditions{}; // all must hold
    // Normalised time of the source state the transition waits for (1 = the end of the first
    // pass). On a looping state a fraction below 1 comes round again in every pass.
    std::optional<float> exitTime{};
    float duration = 0.0f;            // seconds over which the new pose blends in; 0 cuts
    float offset = 0.0f;              // normalised time the destination starts at
    bool canTransitionToSelf = false; // an any-state transition may re-enter the state it targets
};

// The state machine of an animator, made in code and shared by every animator that uses it.
// States, parameters and transitions are checked as they are added: a definition that cannot
// work (an unknown state, a duplicate name, a parameter used as two types, a transition with
// neither conditions nor exit time) throws std::invalid_argument.
//
// Parameters are declared by addParameter or, implicitly, by the conditions that use them
// (a trigger condition declares a trigger, True/False a boolean, Greater/Less a float,
// Equals/NotEqual an integer).
class AnimatorController {
public:
    static constexpr std::string_view AnyState = "Any State";

    struct Parameter {
        std::string name;
        AnimatorParameterType type;
        float defaultValue;
    };
    struct State {
        std::string name;
        int hash;
        std::shared_ptr<const AnimationClip> clip;
        float length;
        float speed;
        bool loop;
        std::vector<int> transitions;
    };
    struct Condition {
        AnimatorConditionMode mode;
        int parameter;
        float threshold;
    };
    struct Transition {
        int from; // -1 for any state
        int to;
        std::vector<Condition> conditions;
        std::optional<float> exitTime;
        float duration;
        float offset;
        bool canTransitionToSelf;
    };

    explicit AnimatorController(std::string name = "Animator Controller");

    const std::string& name() const { return name_; }

    void addParameter(std::string name, AnimatorParameterType type, float defaultValue = 0.0f);
    // The first state added is the default state until setDefaultState names another.
    void addState(AnimatorStateDefinition definition);
    void setDefaultState(std::string_view name);
    void addTransition(AnimatorTransitionDefinition definition);

    const std::vector<Parameter>& parameters() const { return parameters_; }
    const std::vector<State>& states() const { return states_; }
    const std::vector<Transition>& transitions() const { return transitions_; }
    const std::vector<int>& anyStateTransitions() const { return anyStateTransitions_; }
    int defaultState() const { return defaultState_; }

    // Index of the state or parameter, or -1.
    int findState(std::string_view name) const;
    int findStateByHash(int hash) const;
    int findParameter(std::string_view name) const;

    // The clips of all states, each once, in state order.
    std::vector<std::shared_ptr<const AnimationClip>> animationClips() const;

private:
    int stateIndex(std::string_view name, std::string_view role) const;
    int declareFor(const AnimatorCondition& condition);

    std::string name_;
    std::vector<Parameter> parameters_;
    std::vector<State> states_;
    std::vector<Transition> transitions_;
    std::vector<int> anyStateTransitions_;
    int defaultState_ = -1;
};

} // namespace engine
