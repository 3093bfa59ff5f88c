#pragma once

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorHash.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/anim/ClipBinding.h"
#include "engine/scene/Component.h"

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AnimatorUpdateMode {
    Normal,      // scaled time: slow motion slows the animation
    UnscaledTime // real time
};

// Plays an AnimatorController on its object (one layer, layer 0). In the frame's animation
// step an enabled animator on an active object:
//   1. advances the current state by the frame's time × speed × the state's speed;
//   2. moves its object by the clip's root motion, when applyRootMotion is on;
//   3. calls the events the clip passed (see AnimationEventReceiver), once per pass;
//   4. takes at most one transition: any-state transitions first, then the current state's, each
//      list in the order added. The transition consumes the triggers it tested; any other trigger
//      stays set until a later transition consumes it or resetTrigger clears it;
//   5. poses the child transforms from the state's clip, blending from the previous pose while a
//      transition's blend runs.
// A transition switches the current state at once: the state info reports the new state from
// that frame on, and the blend only smooths the pose. Disabling the animator freezes the pose
// and keeps its state and parameters.
class Animator : public Component {
public:
    Animator() = default;
    // A copy keeps the controller and settings and starts afresh in the default state.
    Animator(const Animator& other);

    // The documented 32-bit hash of state names (FNV-1a, see AnimatorHash.h).
    static int stringToHash(std::string_view name) { return animatorHash(name); }

    // Starts the controller's default state with every parameter at its default.
    void setController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }

    // Parameters the controller does not have (or has as another type) are reported once and
    // ignored. Every trigger set is traced ("animator_trigger", with the object's name).
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    void setBool(std::string_view name, bool value);
    bool getBool(std::string_view name) const;
    void setFloat(std::string_view name, float value);
    float getFloat(std::string_view name) const;
    void setInteger(std::string_view name, int value);
    int getInteger(std::string_view name) const;

    // Only layer 0 exists; any other layer reads as an empty state.
    AnimatorStateInfo getCurrentAnimatorStateInfo(int layer) const;
    // Switches at once, without a blend, to the state with this short-name hash, `normalizedTime`
    // into it. Layer -1 means the layer holding the state. An unknown state is reported.
    void play(int stateHash, int layer = -1, float normalizedTime = 0.0f);
    void play(std::string_view stateName, int layer = -1, float normalizedTime = 0.0f);

    AnimatorUpdateMode updateMode() const { return updateMode_; }
    void setUpdateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }
    // On by default: clips with root motion move the object.
    bool applyRootMotion() const { return applyRootMotion_; }
    void setApplyRootMotion(bool apply) { applyRootMotion_ = apply; }
    float speed() const { return speed_; }
    // Negative speeds count as 0.
    void setSpeed(float speed) { speed_ = speed; }

    // A cut-scene's animation track: while set, `clip` at `clipTime` poses the figure in place of
    // the state machine (which keeps running), and the clip's root motion always moves the object.
    // Clearing first shows the last time set, so no part of the clip's travel is lost.
    void setTimelineClip(std::shared_ptr<const AnimationClip> clip, float clipTime);
    void clearTimelineClip();

    void onEnable() override;
    void onDisable() override;

private:
    friend class AnimatorSystem;

    struct TimelinePose {
        std::shared_ptr<const AnimationClip> clip;
        float time = 0.0f;
        float rootTime = 0.0f; // clip time the root motion has been applied up to
    };

    const AnimatorController::State* currentState() const;
    void advance();
    void enterState(int state, float normalizedTime, float blendSeconds);
    bool fireEvents(const AnimatorController::State& state, double from, double to, bool fromInclusive);
    bool dispatch(const AnimationEvent& event, const AnimationClip& clip);
    int chooseTransition(double fromNormalized, double toNormalized) const;
    bool transitionReady(const AnimatorController::Transition& transition, double fromNormalized,
                         double toNormalized) const;
    void takeTransition(int transition);
    void applyPose(float deltaTime);
    void applyTimelinePose();
    void moveRoot(Vector3 displacement);
    ClipBinding& bindingFor(const std::shared_ptr<const AnimationClip>& clip);
    int parameterFor(std::string_view name, AnimatorParameterType type) const;
    void reportOnce(std::string key, const std::string& message) const;

    std::shared_ptr<const AnimatorController> controller_;
    AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
    bool applyRootMotion_ = true;
    float speed_ = 1.0f;

    std::vector<float> values_; // parameter values; booleans and triggers are 0 or 1
    int state_ = -1;
    double time_ = 0.0;      // seconds into the state, already multiplied by the speeds
    bool freshEntry_ = true; // the next advance includes events at the entry time
    unsigned epoch_ = 0;     // changes whenever the state is entered anew or the controller changes

    std::vector<LocalPose> blendFrom_;
    const AnimationClip* blendClip_ = nullptr;
    float blendElapsed_ = 0.0f;
    float blendDuration_ = 0.0f;

    TimelinePose timeline_;
    std::deque<ClipBinding> bindings_; // a deque: bindings never move once made
    std::vector<const AnimationEvent*> dueEvents_;
    mutable std::vector<std::string> reported_;
};

} // namespace engine
