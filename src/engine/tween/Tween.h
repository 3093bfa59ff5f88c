#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Fadable.h"

#include <cstdint>
#include <functional>
#include <type_traits>

namespace engine {

class Transform;

// A running tween. The handle reads as inactive once the tween has completed or been killed.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::uint64_t serial) : serial_(serial) {}

    // Called once when the tween reaches its end (also when completed early).
    TweenHandle& onComplete(std::function<void()> callback);
    TweenHandle& setEase(Ease ease);
    // Runs on real time, unaffected by the time scale.
    TweenHandle& setUnscaled(bool unscaled = true);
    void kill(bool complete = false);
    bool isActive() const;

private:
    std::uint64_t serial_ = 0;
};

// The tween library. A tween starts from the target's value at its first update, advances on
// scaled time in the frame's tween step, and ends quietly if its target is destroyed. A tween of
// zero duration lands at the next tween step, not at once.
namespace tween {

TweenHandle move(Transform& target, Vector3 to, float duration);
TweenHandle localMove(Transform& target, Vector3 to, float duration);
TweenHandle scale(Transform& target, Vector3 to, float duration);
TweenHandle scale(Transform& target, float to, float duration);

namespace detail {
TweenHandle fade(Component& target, Fadable& fadable, float to, float duration);
} // namespace detail

// Fades a text's, an image's or a canvas group's alpha.
template <class Widget>
    requires std::is_base_of_v<Component, Widget> && std::is_base_of_v<Fadable, Widget>
TweenHandle fade(Widget& target, float to, float duration) {
    return detail::fade(target, target, to, duration);
}

// A float from `from` to `to`, handed to `onValue` every step; ends with `owner`.
TweenHandle value(Object& owner, float from, float to, float duration, std::function<void(float)> onValue);

// Kills every tween of the target; with `complete`, each first jumps to its end and completes.
int kill(const Object& target, bool complete = false);
// Jumps every tween of the target to its end and runs its completion.
int complete(const Object& target);

} // namespace tween
} // namespace engine
