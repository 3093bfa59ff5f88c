#pragma once

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace engine {

template <class T> struct Keyframe {
    float time = 0.0f; // seconds
    T value{};
};

namespace detail {
inline float blendKeys(float a, float b, float t) {
    return Mathf::lerpUnclamped(a, b, t);
}
inline Vector3 blendKeys(Vector3 a, Vector3 b, float t) {
    return Vector3::lerpUnclamped(a, b, t);
}
} // namespace detail

// A value keyed over time. Between two keys the value blends linearly; before the first key and
// after the last one the end values hold. An empty curve keys nothing. A time that is not a
// number or infinite (a broken clock) gives the first key: every search below needs an order.
template <class T> class Curve {
public:
    Curve() = default;
    Curve(std::initializer_list<Keyframe<T>> keys) : keys_(keys) { sortKeys(); }
    explicit Curve(std::vector<Keyframe<T>> keys) : keys_(std::move(keys)) { sortKeys(); }

    static Curve constant(T value) { return Curve{{0.0f, value}}; }
    static Curve linear(float startTime, T startValue, float endTime, T endValue) {
        return Curve{{startTime, startValue}, {endTime, endValue}};
    }

    void addKey(float time, T value) {
        keys_.push_back({time, value});
        sortKeys();
    }

    bool empty() const { return keys_.empty(); }
    const std::vector<Keyframe<T>>& keys() const { return keys_; }
    float endTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

    T evaluate(float time) const {
        if (keys_.empty()) {
            return T{};
        }
        if (!std::isfinite(time) || time <= keys_.front().time) {
            return keys_.front().value;
        }
        if (time >= keys_.back().time) {
            return keys_.back().value;
        }
        auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                     [](float t, const Keyframe<T>& key) { return t < key.time; });
        auto previous = next - 1;
        float span = next->time - previous->time;
        float t = span > 0.0f ? (time - previous->time) / span : 1.0f;
        return detail::blendKeys(previous->value, next->value, t);
    }

private:
    void sortKeys() {
        std::stable_sort(keys_.begin(), keys_.end(),
                         [](const Keyframe<T>& a, const Keyframe<T>& b) { return a.time < b.time; });
    }

    std::vector<Keyframe<T>> keys_;
};

using AnimationCurve = Curve<float>;
using Vector3Curve = Curve<Vector3>;

} // namespace engine
