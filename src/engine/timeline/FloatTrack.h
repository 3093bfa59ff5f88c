#pragma once

#include "engine/anim/Curve.h"
#include "engine/timeline/Binding.h"
#include "engine/timeline/TimelineTrack.h"

#include <functional>
#include <optional>

namespace engine {

// Writes a value into whatever a float track is bound to; answers false when the bound object
// has nothing of the kind it drives.
using FloatSetter = std::function<bool(Object& bound, float value)>;

// A setter for a property of component type T found through the track's binding (see
// bindingAs): floatSetter<TimeScaler>([](TimeScaler& s, float v) { s.value = v; }) or
// floatSetter<CanvasGroup>(&CanvasGroup::setAlpha).
template <class T, class Setter> FloatSetter floatSetter(Setter setter) {
    return [setter](Object& bound, float value) {
        T* target = bindingAs<T>(&bound);
        if (target) {
            std::invoke(setter, *target, value);
        }
        return target != nullptr;
    };
}

// A curve over timeline time (seconds from the start) driving one float property of the bound
// object every evaluation; the curve's end values hold before its first and after its last key.
class FloatTrack final : public TimelineTrack {
public:
    FloatTrack(std::string streamName, AnimationCurve curve, FloatSetter setter);

    // Written once more when the director stops (a time scale back to 1, say); unset: nothing.
    FloatTrack& setValueOnStop(float value);

    TrackKind kind() const override { return TrackKind::Float; }
    double end() const override { return curve_.endTime(); }
    std::unique_ptr<TrackPlayer> makePlayer() const override;

private:
    class Player;

    AnimationCurve curve_;
    FloatSetter setter_;
    std::optional<float> valueOnStop_;
};

} // namespace engine
