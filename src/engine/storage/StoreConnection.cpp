#include "engine/storage/StoreConnection.h"

#include "engine/platform/DisplayText.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <sqlite3.h>

namespace engine {
namespace {

constexpr const char* CreateTable = "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY NOT NULL, "
                                    "value INTEGER NOT NULL) WITHOUT ROWID";
constexpr const char* SelectAll = "SELECT key, value FROM entries";
constexpr const char* Upsert =
    "INSERT INTO entries (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value";
constexpr const char* Erase = "DELETE FROM entries WHERE key = ?1";
constexpr const char* OtherTables =
    "SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY name";

// Codes that say the file holds something other than a healthy store of ours; every other
// failure (no permission, read-only, I/O, locked) says the file cannot be used for writing.
bool meansUnusableFile(int code) {
    switch (code & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_FORMAT:
    case SQLITE_MISMATCH:
    case SQLITE_ERROR:
        return true;
    default:
        return false;
    }
}

// SQLite's integrity reports run over several lines; an error line stays one line.
std::string oneLine(std::string text) {
    constexpr std::size_t Longest = 160;
    std::replace(text.begin(), text.end(), '\n', ' ');
    if (text.size() > Longest) {
        text.resize(Longest);
        text += "...";
    }
    return text;
}

std::string columnText(sqlite3_stmt* statement, int column) {
    const unsigned char* text = sqlite3_column_text(statement, column);
    return text ? std::string(reinterpret_cast<const char*>(text),
                              static_cast<std::size_t>(sqlite3_column_bytes(statement, column)))
                : std::string();
}

// The stored value of column 1 when it is a 32-bit integer; otherwise what it is instead.
std::optional<int> integerValue(sqlite3_stmt* row, std::string& whatItIs) {
    switch (sqlite3_column_type(row, 1)) {
    case SQLITE_INTEGER: {
        std::int64_t value = sqlite3_column_int64(row, 1);
        if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()) {
            return static_cast<int>(value);
        }
        whatItIs = std::to_string(value) + ", beyond a 32-bit integer";
        return std::nullopt;
    }
    case SQLITE_FLOAT:
        whatItIs = "the fraction " + columnText(row, 1);
        return std::nullopt;
    case SQLITE_TEXT:
        whatItIs = "the text " + quotedForDisplay(columnText(row, 1), 40);
        return std::nullopt;
    case SQLITE_BLOB:
        whatItIs = "a blob of " + std::to_string(sqlite3_column_bytes(row, 1)) + " bytes";
        return std::nullopt;
    default:
        whatItIs = "empty";
        return std::nullopt;
    }
}

} // namespace

StoreConnection::OpenResult StoreConnection::open(const std::filesystem::path& file, StoreContents& contents,
                                                  std::string& problem) {
    close();
    int code = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK) {
        problem = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
        close();
        return OpenResult::Unwritable;
    }
    sqlite3_busy_timeout(db_, BusyWaitMilliseconds);
    if (OpenResult loaded = load(contents, problem); loaded != OpenResult::Opened) {
        // Half a store read is worse than none: the game would mix saved values and defaults.
        contents = {};
        close();
        return loaded;
    }
    // What was read stays readable: only writing is impossible.
    if (sqlite3_db_readonly(db_, "main") == 1) {
        problem = "the file is read-only";
        close();
        return OpenResult::Unwritable;
    }
    if (int code = prepareStatements(problem); code != SQLITE_OK) {
        close();
        // A table of our name whose columns or keys our statements do not fit is not ours.
        return meansUnusableFile(code) ? OpenResult::Unusable : OpenResult::Unwritable;
    }
    return OpenResult::Opened;
}

StoreConnection::OpenResult StoreConnection::failed(int code, std::string& problem) const {
    problem = sqlite3_errmsg(db_);
    return meansUnusableFile(code) ? OpenResult::Unusable : OpenResult::Unwritable;
}

// Checks the file, makes the table if it is new and reads every value.
StoreConnection::OpenResult StoreConnection::load(StoreContents& contents, std::string& problem) {
    const char* synchronous = durability_ == Durability::Synced ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = OFF";
    if (int code = sqlite3_exec(db_, synchronous, nullptr, nullptr, nullptr); code != SQLITE_OK) {
        return failed(code, problem);
    }
    if (std::string verdict; !integrityCheck(verdict)) {
        return failed(sqlite3_errcode(db_), problem);
    } else if (verdict != "ok") {
        problem = "integrity check: " + oneLine(verdict);
        return OpenResult::Unusable;
    }
    if (std::optional<std::string> others = foreignTables()) {
        problem = "it holds tables of something else (" + oneLine(*others) + ")";
        return OpenResult::Unusable;
    }
    if (int code = sqlite3_exec(db_, CreateTable, nullptr, nullptr, nullptr); code != SQLITE_OK) {
        return failed(code, problem);
    }
    return readRows(contents) ? OpenResult::Opened : failed(sqlite3_errcode(db_), problem);
}

// The first line of SQLite's integrity check ("ok" for a healthy file); false when it cannot run.
// Not the quick check: it passes a file whose rows are out of key order, where lookups miss rows
// and a deleted key stays saved. A store of a few pages is checked in well under a millisecond.
bool StoreConnection::integrityCheck(std::string& verdict) {
    sqlite3_stmt* check = nullptr;
    bool ran = sqlite3_prepare_v2(db_, "PRAGMA integrity_check", -1, &check, nullptr) == SQLITE_OK &&
               sqlite3_step(check) == SQLITE_ROW;
    if (ran) {
        verdict = columnText(check, 0);
    }
    sqlite3_finalize(check);
    return ran;
}

// The names of the file's tables when it has some and ours is not among them: another program's
// database, which a fresh table of ours must not move into.
std::optional<std::string> StoreConnection::foreignTables() {
    sqlite3_stmt* select = nullptr;
    std::string names;
    bool ours = false;
    if (sqlite3_prepare_v2(db_, OtherTables, -1, &select, nullptr) == SQLITE_OK) {
        while (sqlite3_step(select) == SQLITE_ROW) {
            std::string name = columnText(select, 0);
            ours = ours || name == "entries";
            names += (names.empty() ? "" : ", ") + name;
        }
    }
    sqlite3_finalize(select);
    return ours || names.empty() ? std::nullopt : std::optional{names};
}

bool StoreConnection::readRows(StoreContents& contents) {
    sqlite3_stmt* select = nullptr;
    int code = sqlite3_prepare_v2(db_, SelectAll, -1, &select, nullptr);
    while (code == SQLITE_OK || code == SQLITE_ROW) {
        code = sqlite3_step(select);
        if (code != SQLITE_ROW || sqlite3_column_type(select, 0) == SQLITE_NULL) {
            continue;
        }
        std::string key = columnText(select, 0);
        std::string whatItIs;
        if (std::optional<int> value = integerValue(select, whatItIs)) {
            contents.values.emplace(std::move(key), *value);
        } else {
            contents.rejectedRows.push_back("the value of " + quotedForDisplay(key, 40) + " is " + whatItIs +
                                            ", not a 32-bit integer");
        }
    }
    sqlite3_finalize(select);
    return code == SQLITE_DONE;
}

int StoreConnection::prepareStatements(std::string& problem) {
    int code = sqlite3_prepare_v2(db_, Upsert, -1, &upsert_, nullptr);
    if (code == SQLITE_OK) {
        code = sqlite3_prepare_v2(db_, Erase, -1, &erase_, nullptr);
    }
    if (code != SQLITE_OK) {
        problem = sqlite3_errmsg(db_);
    }
    return code;
}

bool StoreConnection::commit(const StoreChanges& changes, std::string& problem) {
    bool saved = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK &&
                 apply(changes, problem) && sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!saved) {
        if (problem.empty()) {
            problem = sqlite3_errmsg(db_);
        }
        if (sqlite3_get_autocommit(db_) == 0) {
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        }
    }
    return saved;
}

bool StoreConnection::apply(const StoreChanges& changes, std::string& problem) {
    for (const auto& [key, value] : changes) {
        sqlite3_stmt* statement = value ? upsert_ : erase_;
        sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (value) {
            sqlite3_bind_int(statement, 2, *value);
        }
        bool done = sqlite3_step(statement) == SQLITE_DONE;
        if (!done) {
            problem = sqlite3_errmsg(db_);
        }
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        if (!done) {
            return false;
        }
    }
    return true;
}

void StoreConnection::close() {
    sqlite3_finalize(upsert_);
    sqlite3_finalize(erase_);
    upsert_ = nullptr;
    erase_ = nullptr;
    sqlite3_close(db_);
    db_ = nullptr;
}

} // namespace engine
