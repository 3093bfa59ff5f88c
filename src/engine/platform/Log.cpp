/*
 * Sends each message to the trace first and then, if allowed, to stdout or stderr. The set of
 * lines already written lives in a runtime service, so repeats are dropped per runtime. Everything
 * here also works before a runtime exists: the log then counts as enabled and nothing is filtered.
 */
#include "engine/platform/Log.h"

#include "engine/Runtime.h"
#include "engine/platform/Trace.h"

#include <cstdio>
#include <string>
#include <unordered_set>

namespace engine {
namespace {

// The lines already written in this run: a line that repeats is said once (the trace keeps
// every one).
struct SaidLines {
    std::unordered_set<std::string> lines;
};

bool firstTimeSaid(std::string_view prefix, std::string_view text) {
    if (!Runtime::exists()) {
        return true;
    }
    // The prefix is part of the key, so the same text as an error and as a warning is written once
    // each.
    std::string line = std::string(prefix) + std::string(text);
    return Runtime::current().service<SaidLines>().lines.insert(std::move(line)).second;
}

void writeLine(std::FILE* stream, std::string_view prefix, std::string_view text) {
    if (!firstTimeSaid(prefix, text)) {
        return;
    }
    // A string_view need not end in a null byte, so the lengths are passed explicitly.
    std::fprintf(stream, "%.*s%.*s\n", static_cast<int>(prefix.size()), prefix.data(), static_cast<int>(text.size()),
                 text.data());
    // Flushed per line so that output is not lost in the buffer if the process dies.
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
