// The input-script parser on any bytes: it never crashes, an error is one printable line, and
// a script it accepts has finite times in order.
#include "engine/input/InputScript.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto result = engine::parseInputScript({reinterpret_cast<const char*>(data), size});
    if (const auto* error = std::get_if<engine::InputScriptError>(&result)) {
        std::string line = error->describe();
        if (std::any_of(line.begin(), line.end(), [](char c) { return c < 0x20 || c > 0x7e; })) {
            std::abort();
        }
        return 0;
    }
    const auto& events = std::get<engine::InputScript>(result).events;
    for (std::size_t i = 0; i < events.size(); ++i) {
        bool finite = std::isfinite(events[i].time) && std::isfinite(events[i].position.x) &&
                      std::isfinite(events[i].position.y) && std::isfinite(events[i].notches);
        if (!finite || (i > 0 && events[i].time < events[i - 1].time)) {
            std::abort();
        }
    }
    return 0;
}
