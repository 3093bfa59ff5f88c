#include "backend/SdlModule.h"

#include <cstdlib>

namespace backend {
namespace {

bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

} // namespace

bool displayAvailable() {
    return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY");
}

} // namespace backend
