/*
 * Turns engine events into single JSON lines and hands them to the sink of the current runtime.
 * Trace::record reads the clock, Trace::format builds the line from the clock values and the
 * fields, and the sink stores it. Without a runtime or a sink, recording and flushing do nothing.
 */
#include "engine/platform/Trace.h"

#include "engine/Runtime.h"
#include "engine/time/Clock.h"

#include <charconv>
#include <cstdio>
#include <stdexcept>

namespace engine {
namespace {

void appendEscaped(std::string& out, std::string_view text) {
    out += '"';
    for (char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char buffer[8];
                std::snprintf(buffer, sizeof buffer, "\\u%04x", static_cast<unsigned>(c));
                out += buffer;
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

void appendNumber(std::string& out, double value) {
    // Shortest round-trip form: the same run always prints the same digits.
    char buffer[32];
    // The buffer is ample: the shortest round-trip form of a double takes at most 24 characters.
    // to_chars also ignores the locale, so the decimal sign is always a point.
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, error == std::errc{} ? end : buffer);
}

void appendValue(std::string& out, const TraceField::Value& value) {
    // The branches are chosen at compile time for each alternative of the variant; the last one
    // takes the text. Numbers and flags go out without quotes.
    std::visit(
        [&](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, bool>) {
                out += v ? "true" : "false";
            } else if constexpr (std::is_same_v<V, std::int64_t>) {
                out += std::to_string(v);
            } else if constexpr (std::is_same_v<V, double>) {
                appendNumber(out, v);
            } else {
                appendEscaped(out, v);
            }
        },
        value);
}

} // namespace

// Mode "w" empties an existing file, so each sink starts a new trace.
FileTraceSink::FileTraceSink(const std::string& path) : file_(std::fopen(path.c_str(), "w")) {
    if (!file_) {
        throw std::runtime_error("cannot write the trace file " + path);
    }
}

// The constructor throws when the file does not open, so file_ is never null here.
FileTraceSink::~FileTraceSink() { std::fclose(file_); }

void FileTraceSink::write(std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), file_);
    std::fputc('\n', file_);
}

void FileTraceSink::flush() { std::fflush(file_); }

// Fields follow in the order given, and keys are not checked for duplicates. A field {"level",
// "debug"} adds ,"level":"debug" after the event name.
std::string Trace::format(std::int64_t frame, double time, double real, std::string_view event,
                          std::initializer_list<TraceField> fields) {
    std::string line = "{\"frame\":" + std::to_string(frame) + ",\"time\":";
    appendNumber(line, time);
    line += ",\"real\":";
    appendNumber(line, real);
    line += ",\"event\":";
    appendEscaped(line, event);
    for (const TraceField& field : fields) {
        line += ',';
        appendEscaped(line, field.key);
        line += ':';
        appendValue(line, field.value);
    }
    line += '}';
    return line;
}

bool Trace::enabled() { return Runtime::exists() && Runtime::current().traceSink() != nullptr; }

void Trace::record(std::string_view event, std::initializer_list<TraceField> fields) {
    if (!enabled()) {
        return;
    }
    Runtime& runtime = Runtime::current();
    const Clock& clock = runtime.clock();
    // Fields only view their texts, and format copies them into the line before returning, so
    // callers may pass temporaries that live until the end of the call.
    runtime.traceSink()->write(format(clock.frameCount(), clock.time(), clock.unscaledTime(), event, fields));
}

void Trace::flush() {
    if (enabled()) {
        Runtime::current().traceSink()->flush();
    }
}

} // namespace engine
