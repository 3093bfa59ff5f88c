/*
 * Clamps the fighters' x and z to a square around the world origin, in lateUpdate so that it
 * follows the frame's ordinary updates.
 */
#include "scenes/strike/ArenaFence.h"

#include "engine/math/Mathf.h"

namespace scenes::strike {

void ArenaFence::lateUpdate() {
    for (const engine::Ref<engine::Transform>& fighter : fighters) {
        if (!fighter) {
            continue;
        }
        engine::Vector3 at = fighter->position();
        const engine::Vector3 inside{engine::Mathf::clamp(at.x, -halfSize, halfSize), at.y,
                                     engine::Mathf::clamp(at.z, -halfSize, halfSize)};
        // Writes only on a change: with 13, an x of 13.4 becomes 13.
        if (!(inside == at)) {
            fighter->setPosition(inside);
        }
    }
}

} // namespace scenes::strike
