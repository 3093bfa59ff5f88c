/*
 * Judges from environment variables whether a window can open; an unset variable and an empty one
 * count alike.
 */
#include "backend/SdlModule.h"

#include <cstdlib>

namespace backend {

bool environmentSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

bool displayAvailable() {
    return InBrowser || environmentSet("DISPLAY") || environmentSet("WAYLAND_DISPLAY");
}

} // namespace backend
