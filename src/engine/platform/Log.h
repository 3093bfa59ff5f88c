#pragma once

#include <string_view>

namespace engine {

// The games' own log. The switch (which the loading scene turns off) silences the output; the
// trace records every line either way. Here and in Diagnostics a line that repeats in a run is
// written once.
class Log {
public:
    static void debug(std::string_view text);
    static void error(std::string_view text);
    static void setEnabled(bool enabled);
    static bool enabled();
};

// The runtime's own diagnostics (bad options, store faults, a bad setting, a failed scene load):
// always written to stderr, whatever the log switch says.
class Diagnostics {
public:
    static void error(std::string_view text);
    static void warning(std::string_view text);
};

} // namespace engine
