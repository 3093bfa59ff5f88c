/*
 * Works out the canvas scale from the current screen size on each call, without caching it.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/platform/Application.h"

#include <algorithm>

namespace engine {

float CanvasScaler::scaleFactorFor(Vector2 screen, Vector2 reference) {
    if (reference.x <= 0.0f || reference.y <= 0.0f || screen.x <= 0.0f || screen.y <= 0.0f) {
        return 1.0f;
    }
    // A 2400x1080 screen with a 1280x720 reference gives min(1.875, 1.5) = 1.5.
    return std::min(screen.x / reference.x, screen.y / reference.y);
}

float CanvasScaler::scaleFactor() const {
    return scaleFactorFor({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())},
                          referenceResolution);
}

} // namespace engine
