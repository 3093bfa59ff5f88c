#include "backend/SdlModule.h"

#include <cstdlib>

namespace backend {
namespace {

// In the web build the display is the page's canvas.
#ifdef __EMSCRIPTEN__
constexpr bool InBrowser = true;
#else
constexpr bool InBrowser = false;
#endif

bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

} // namespace

bool displayAvailable() {
    return InBrowser || isSet("DISPLAY") || isSet("WAYLAND_DISPLAY");
}

} // namespace backend
