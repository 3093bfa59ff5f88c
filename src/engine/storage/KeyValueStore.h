#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// Integers by key in one SQLite file, read into memory when the store opens. Every write is its
// own committed transaction and is on disk (synchronous=FULL) when the call returns; keys are
// always bound as statement parameters.
//
// Faults never stop the game and are never silent: a file that is not a usable store is moved
// aside under a time-stamped name and a fresh store is made; a file or directory that cannot be
// written leaves the values in memory for the rest of the run. Each fault gets one error line.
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

    const std::string& name() const { return name_; }
    const std::filesystem::path& file() const { return file_; }
    // False while the values live only in memory.
    bool isDurable() const { return db_ != nullptr; }

private:
    enum class OpenResult { Opened, Unusable, Unwritable };

    void openOrRecover();
    void replaceUnusableFile(const std::string& problem);
    OpenResult open(std::string& problem);
    OpenResult load(std::string& problem);
    bool quickCheck(std::string& verdict);
    bool prepareStatements(std::string& problem);
    void close();
    void store(std::string_view key, int value);
    void keepInMemory(const std::string& why);

    std::string name_;
    std::filesystem::path file_;
    std::map<std::string, int, std::less<>> values_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* erase_ = nullptr;
};

} // namespace engine
