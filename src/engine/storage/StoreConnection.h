#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// Integers by key; a key mapped to nothing stands for a deletion.
using StoreValues = std::map<std::string, int, std::less<>>;
using StoreChanges = std::map<std::string, std::optional<int>, std::less<>>;

// What opening a store file read from it.
struct StoreContents {
    StoreValues values;
    // One sentence for each row left out because its value is not a 32-bit integer.
    std::vector<std::string> rejectedRows;
};

// One SQLite connection to a store file: checks the file, makes our table, reads it and writes
// changes to it. Waits up to BusyWaitMilliseconds for a lock that another process holds.
class StoreConnection {
public:
    enum class OpenResult { Opened, Unusable, Unwritable };
    // Synced: a commit is on the disk when it returns (synchronous=FULL). Unsynced: it is handed
    // to the system without waiting for the disk, for a file that nobody keeps past the run.
    enum class Durability { Synced, Unsynced };
    static constexpr int BusyWaitMilliseconds = 1000;

    explicit StoreConnection(Durability durability = Durability::Synced) : durability_(durability) {}
    ~StoreConnection() { close(); }
    StoreConnection(const StoreConnection&) = delete;
    StoreConnection& operator=(const StoreConnection&) = delete;

    // Unusable: the file holds something other than a healthy store of ours. Unwritable: it
    // cannot be used for writing now (permissions, a full disk, a lock held too long).
    OpenResult open(const std::filesystem::path& file, StoreContents& contents, std::string& problem);
    bool isOpen() const { return db_ != nullptr; }
    void close();
    // Every change in one transaction, written when this returns true (on the disk when Synced);
    // none of them when false.
    bool commit(const StoreChanges& changes, std::string& problem);

private:
    OpenResult load(StoreContents& contents, std::string& problem);
    OpenResult failed(int code, std::string& problem) const;
    bool integrityCheck(std::string& verdict);
    std::optional<std::string> foreignTables();
    bool readRows(StoreContents& contents);
    int prepareStatements(std::string& problem);
    bool apply(const StoreChanges& changes, std::string& problem);

    Durability durability_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* erase_ = nullptr;
};

} // namespace engine
