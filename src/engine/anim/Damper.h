#pragma once

#include "engine/math/Vector3.h"

namespace engine::Damper {

// ln 100: after `dampTime` seconds 1% of the distance is left.
inline constexpr float LogNegligibleResidual = 4.60517f;
// Damp times and frame times below this count as zero.
inline constexpr float Negligible = 0.0001f;

// The part of `initial` covered in `deltaTime` by an exponential approach that leaves 1% after
// `dampTime`: initial × (1 − e^(−ln 100 × deltaTime / dampTime)). A negligible damp time covers
// all of it at once (checked first); a negligible frame time covers nothing.
float damp(float initial, float dampTime, float deltaTime);
Vector3 damp(Vector3 initial, float dampTime, float deltaTime);

} // namespace engine::Damper
