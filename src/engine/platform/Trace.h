#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// One field of a trace line: a key and a number, a flag or a text.
struct TraceField {
    using Value = std::variant<std::int64_t, double, bool, std::string_view>;

    TraceField(std::string_view key, int value) : key(key), value(std::int64_t{value}) {}
    TraceField(std::string_view key, std::int64_t value) : key(key), value(value) {}
    TraceField(std::string_view key, std::size_t value) : key(key), value(static_cast<std::int64_t>(value)) {}
    TraceField(std::string_view key, float value) : key(key), value(double{value}) {}
    TraceField(std::string_view key, double value) : key(key), value(value) {}
    TraceField(std::string_view key, bool value) : key(key), value(value) {}
    TraceField(std::string_view key, std::string_view value) : key(key), value(value) {}
    TraceField(std::string_view key, const char* value) : key(key), value(std::string_view{value}) {}
    TraceField(std::string_view key, const std::string& value) : key(key), value(std::string_view{value}) {}

    std::string_view key;
    Value value;
};

// Where trace lines go.
class TraceSink {
public:
    virtual ~TraceSink() = default;
    virtual void write(std::string_view line) = 0;
    // Hands what was written to the operating system, so it outlives a killed process.
    virtual void flush() {}
};

// Keeps lines in memory; tests read them back.
class MemoryTraceSink final : public TraceSink {
public:
    void write(std::string_view line) override { lines.emplace_back(line); }
    std::vector<std::string> lines;
};

// Appends lines to a file; fails at construction if the file cannot be written.
class FileTraceSink final : public TraceSink {
public:
    explicit FileTraceSink(const std::string& path);
    ~FileTraceSink() override;
    FileTraceSink(const FileTraceSink&) = delete;
    FileTraceSink& operator=(const FileTraceSink&) = delete;
    void write(std::string_view line) override;
    void flush() override;

private:
    std::FILE* file_;
};

// JSON lines of engine-level events. Each line carries the frame number and the scaled and real
// time, then the event's own fields: {"frame":3,"time":0.05,"real":0.05,"event":"...",...}.
class Trace {
public:
    static bool enabled();
    static void record(std::string_view event, std::initializer_list<TraceField> fields = {});
    // After a line that an outside reader relies on, such as a save having reached the disk.
    static void flush();
    // Formats one line without the clock fields (exposed for tests of the format).
    static std::string format(std::int64_t frame, double time, double real, std::string_view event,
                              std::initializer_list<TraceField> fields);
};

} // namespace engine
