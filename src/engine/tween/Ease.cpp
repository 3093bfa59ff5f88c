/*
 * Evaluates each easing curve as a closed formula of the progress, without clamping it.
 */
#include "engine/tween/Ease.h"

#include "engine/math/Mathf.h"

#include <cmath>

namespace engine {

float evaluateEase(Ease ease, float t) {
    constexpr float halfPi = Mathf::PI * 0.5f;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return t * (2.0f - t);
    case Ease::InOutQuad:
        // The halves meet at 0.5 and mirror each other: 0.25 gives 0.125 and 0.75 gives 0.875.
        return t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t;
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic: {
        float u = t - 1.0f;
        return u * u * u + 1.0f;
    }
    case Ease::InOutCubic:
        return t < 0.5f ? 4.0f * t * t * t : (t - 1.0f) * (2.0f * t - 2.0f) * (2.0f * t - 2.0f) + 1.0f;
    case Ease::InSine:
        return 1.0f - std::cos(t * halfPi);
    case Ease::OutSine:
        return std::sin(t * halfPi);
    case Ease::InOutSine:
        return -0.5f * (std::cos(Mathf::PI * t) - 1.0f);
    case Ease::OutBack: {
        constexpr float overshoot = 1.70158f;
        float u = t - 1.0f;
        // Passes 1 before settling: at t = 0.5, u is -0.5 and the result is about 1.088, so
        // callers must accept fractions above 1.
        return u * u * ((overshoot + 1.0f) * u + overshoot) + 1.0f;
    }
    }
    return t;
}

} // namespace engine
