#include "engine/platform/Log.h"

#include "engine/Runtime.h"
#include "engine/platform/Trace.h"

#include <cstdio>

namespace engine {
namespace {

void writeLine(std::FILE* stream, std::string_view prefix, std::string_view text) {
    std::fprintf(stream, "%.*s%.*s\n", static_cast<int>(prefix.size()), prefix.data(), static_cast<int>(text.size()),
                 text.data());
    std::fflush(stream);
}

} // namespace

void Log::debug(std::string_view text) {
    Trace::record("log", {{"level", "debug"}, {"text", text}});
    if (enabled()) {
        writeLine(stdout, "", text);
    }
}

void Log::error(std::string_view text) {
    Trace::record("log", {{"level", "error"}, {"text", text}});
    if (enabled()) {
        writeLine(stderr, "", text);
    }
}

void Log::setEnabled(bool enabled) {
    if (Runtime::exists()) {
        Runtime::current().setLogEnabled(enabled);
    }
}

bool Log::enabled() { return !Runtime::exists() || Runtime::current().logEnabled(); }

void Diagnostics::error(std::string_view text) {
    Trace::record("diagnostic", {{"level", "error"}, {"text", text}});
    writeLine(stderr, "brawl: ", text);
}

void Diagnostics::warning(std::string_view text) {
    Trace::record("diagnostic", {{"level", "warning"}, {"text", text}});
    writeLine(stderr, "brawl: warning: ", text);
}

} // namespace engine
