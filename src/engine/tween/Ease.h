#pragma once

namespace engine {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InSine, OutSine, InOutSine, OutBack };

// Every tween eases out quadratically unless told otherwise: fast start, gentle landing.
inline constexpr Ease DefaultEase = Ease::OutQuad;

// Maps progress t in [0, 1] to the eased fraction (0 at 0, 1 at 1).
float evaluateEase(Ease ease, float t);

} // namespace engine
