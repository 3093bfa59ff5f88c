#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;

namespace engine {

class StoreWriter;

// Integers by key in one SQLite file, read into memory when the store opens. Writes change the
// values at once and go to the file on the store's own thread (StoreWriter), in order, each on
// disk (synchronous=FULL) a moment later, so a frame never waits for the disk; everything written
// is on disk once the store closes. Keys are always bound as statement parameters.
//
// Faults never stop the game and are never silent: a file that is not a usable store is moved
// aside under a time-stamped name and a fresh store is made; a file or directory that cannot be
// written leaves the values in memory for the rest of the run. Each fault gets one error line,
// a fault in writing at the next write, the next flush or the end of the frame.
class KeyValueStore {
public:
    // `name` names the store in traces and error lines. An empty `file` (a runtime without a data
    // directory) keeps the store in memory and says nothing.
    KeyValueStore(std::string name, std::filesystem::path file);
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    bool hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }
    std::optional<int> find(std::string_view key) const;
    // A boolean is kept as the integer 0 or 1; the two setters differ only in what they trace.
    void setInt(std::string_view key, int value);
    void setBool(std::string_view key, bool value);
    void deleteKey(std::string_view key);

    // Waits until every write so far is on disk (or has failed, which it then reports).
    void flush();
    // Reports a fault in writing, if one happened since the last call.
    void reportFailure();

    const std::string& name() const { return name_; }
    const std::filesystem::path& file() const { return file_; }
    // False while the values live only in memory.
    bool isDurable() const { return writer_ != nullptr; }

private:
    enum class OpenResult { Opened, Unusable, Unwritable };

    void openOrRecover();
    void replaceUnusableFile(const std::string& problem);
    OpenResult open(std::string& problem);
    OpenResult load(std::string& problem);
    bool quickCheck(std::string& verdict);
    void close();
    void store(std::string_view key, int value);
    void keepInMemory(const std::string& why);

    std::string name_;
    std::filesystem::path file_;
    std::map<std::string, int, std::less<>> values_;
    sqlite3* db_ = nullptr; // while opening; then the writer's
    std::unique_ptr<StoreWriter> writer_;
};

} // namespace engine
