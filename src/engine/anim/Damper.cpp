/*
 * Both overloads multiply their input by one shared fraction, so a vector is scaled evenly along
 * its own direction.
 */
#include "engine/anim/Damper.h"

#include <cmath>

namespace engine::Damper {
namespace {

float coveredFraction(float dampTime, float deltaTime) {
    if (dampTime < Negligible) {
        return 1.0f;
    }
    if (deltaTime < Negligible) {
        return 0.0f;
    }
    // With a damp time of 0.2 and a frame of 0.1 the exponent is about -2.3, which covers 0.9.
    return 1.0f - std::exp(-LogNegligibleResidual * deltaTime / dampTime);
}

} // namespace

float damp(float initial, float dampTime, float deltaTime) {
    return initial * coveredFraction(dampTime, deltaTime);
}

Vector3 damp(Vector3 initial, float dampTime, float deltaTime) {
    return initial * coveredFraction(dampTime, deltaTime);
}

} // namespace engine::Damper
