/*
 * Takes a marker through two phases: until markerTimer reaches markerLifespan it may pulse, then
 * the pulse is switched off and it shrinks until it is destroyed. Spinning goes on through both.
 */
#include "tools/MarkerBehaviour.h"

#include "engine/math/Mathf.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/time/Clock.h"

#include <cmath>

void MarkerBehaviour::awake() {
    shrinkScale = initialScale;
    currentScale = initialScale;
    canSpin = spinRate != 0.0f;
    canScale = scalePulseAmount != 0.0f && scalePulseSpeed != 0.0f;
}

void MarkerBehaviour::update() {
    float frame = engine::Time::deltaTime();
    if (markerTimer < markerLifespan) {
        markerTimer += frame;
    } else {
        isShrinking = true;
        canScale = false;
    }
    if (canSpin) {
        transform()->rotate(engine::Vector3::up(), spinRate * frame);
    }
    if (canScale) {
        // With the default scale 1 and amount 0.25, the size swings between 0.75 and 1.25.
        currentScale = std::sin(engine::Time::time() * scalePulseSpeed) * scalePulseAmount + initialScale;
        transform()->setLocalScale(engine::Vector3::one() * currentScale);
    }
    if (isShrinking) {
        // Each frame takes a share of what is left, so the shrinking slows down and the threshold,
        // not zero, ends it.
        shrinkScale = engine::Mathf::lerp(shrinkScale, 0.0f, frame * shrinkRate);
        if (shrinkScale > scaleThreshold) {
            transform()->setLocalScale(engine::Vector3::one() * shrinkScale);
        } else {
            isShrinking = false;
            engine::destroy(gameObject());
        }
    }
}
