#include "engine/storage/KeyValueStore.h"

#include "engine/platform/Log.h"
#include "engine/platform/Trace.h"
#include "engine/storage/StoreFiles.h"
#include "engine/storage/StoreWriter.h"

#include <algorithm>
#include <sqlite3.h>
#include <system_error>
#include <utility>

namespace engine {
namespace {

constexpr const char* HasTable = "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'entries'";
constexpr const char* SelectAll = "SELECT key, value FROM entries";
constexpr const char* InMemoryUntilQuit = "; its values are kept in memory until the game quits";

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

} // namespace

KeyValueStore::KeyValueStore(std::string name, std::filesystem::path file)
    : name_(std::move(name)), file_(std::move(file)) {
    if (!file_.empty()) {
        openOrRecover();
    }
}

KeyValueStore::~KeyValueStore() {
    flush();
}

std::optional<int> KeyValueStore::find(std::string_view key) const {
    auto found = values_.find(key);
    if (found == values_.end()) {
        return std::nullopt;
    }
    return found->second;
}

void KeyValueStore::setInt(std::string_view key, int value) {
    Trace::record("store_write", {{"store", name_}, {"key", key}, {"value", value}});
    store(key, value);
}

void KeyValueStore::setBool(std::string_view key, bool value) {
    Trace::record("store_write", {{"store", name_}, {"key", key}, {"value", value}});
    store(key, value ? 1 : 0);
}

void KeyValueStore::deleteKey(std::string_view key) {
    Trace::record("store_delete", {{"store", name_}, {"key", key}});
    if (auto found = values_.find(key); found != values_.end()) {
        values_.erase(found);
    }
    reportFailure();
    if (writer_) {
        writer_->erase(key);
    }
}

void KeyValueStore::store(std::string_view key, int value) {
    if (auto found = values_.find(key); found != values_.end()) {
        found->second = value;
    } else {
        values_.emplace(key, value);
    }
    reportFailure();
    if (writer_) {
        writer_->set(key, value);
    }
}

void KeyValueStore::flush() {
    if (writer_) {
        writer_->flush();
        reportFailure();
    }
}

void KeyValueStore::reportFailure() {
    if (!writer_) {
        return;
    }
    if (std::optional<std::string> failure = writer_->takeFailure()) {
        writer_.reset();
        Diagnostics::error(*failure + InMemoryUntilQuit);
    }
}

void KeyValueStore::keepInMemory(const std::string& why) {
    close();
    writer_.reset();
    Diagnostics::error(why + InMemoryUntilQuit);
}

void KeyValueStore::openOrRecover() {
    std::error_code directoryError;
    std::filesystem::create_directories(file_.parent_path(), directoryError);
    if (directoryError) {
        Diagnostics::error("cannot create the data directory " + file_.parent_path().string() + " for the " +
                           name_ + " store (" + directoryError.message() + ")" + InMemoryUntilQuit);
        return;
    }
    std::error_code missing;
    if (!std::filesystem::exists(file_, missing)) {
        // Made with the first write, in that write's transaction: a store that is only read,
        // or a fresh one, costs no write at start.
        writer_ = std::make_unique<StoreWriter>(name_ + " store", file_, nullptr);
        return;
    }
    std::string problem;
    switch (open(problem)) {
    case OpenResult::Opened:
        writer_ = std::make_unique<StoreWriter>(name_ + " store", file_, std::exchange(db_, nullptr));
        return;
    case OpenResult::Unusable:
        replaceUnusableFile(problem);
        return;
    case OpenResult::Unwritable:
        keepInMemory("cannot write the " + name_ + " store " + file_.string() + " (" + problem + ")");
        return;
    }
}

// Nothing is deleted: the old file is kept under another name for whoever wants to look at it.
void KeyValueStore::replaceUnusableFile(const std::string& problem) {
    close();
    values_.clear();
    const std::string what =
        "the " + name_ + " store " + file_.string() + " is not a readable store (" + problem + ")";
    std::string moveProblem;
    std::filesystem::path aside = moveStoreAside(file_, moveProblem);
    if (aside.empty()) {
        keepInMemory(what + " and " + moveProblem);
        return;
    }
    writer_ = std::make_unique<StoreWriter>(name_ + " store", file_, nullptr);
    Diagnostics::error(what + "; moved it to " + aside.string() + " and started a fresh one");
}

KeyValueStore::OpenResult KeyValueStore::open(std::string& problem) {
    int code = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK) {
        problem = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
        return OpenResult::Unwritable;
    }
    if (OpenResult loaded = load(problem); loaded != OpenResult::Opened) {
        // Half a store read is worse than none: the game would mix saved values and defaults.
        values_.clear();
        return loaded;
    }
    if (sqlite3_db_readonly(db_, "main") == 1) {
        problem = "the file is read-only";
        return OpenResult::Unwritable;
    }
    return OpenResult::Opened;
}

// Checks the file and reads every value; a file without the table holds none yet.
KeyValueStore::OpenResult KeyValueStore::load(std::string& problem) {
    auto failed = [&](int code) {
        problem = sqlite3_errmsg(db_);
        return meansUnusableFile(code) ? OpenResult::Unusable : OpenResult::Unwritable;
    };
    if (int code = sqlite3_exec(db_, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
        code != SQLITE_OK) {
        return failed(code);
    }
    if (std::string verdict; !quickCheck(verdict)) {
        return failed(sqlite3_errcode(db_));
    } else if (verdict != "ok") {
        problem = "integrity check: " + oneLine(verdict);
        return OpenResult::Unusable;
    }
    sqlite3_stmt* hasTable = nullptr;
    int found = sqlite3_prepare_v2(db_, HasTable, -1, &hasTable, nullptr);
    found = found == SQLITE_OK ? sqlite3_step(hasTable) : found;
    bool empty = found == SQLITE_ROW && sqlite3_column_int(hasTable, 0) == 0;
    sqlite3_finalize(hasTable);
    if (found != SQLITE_ROW) {
        return failed(found);
    }
    if (empty) {
        return OpenResult::Opened;
    }
    sqlite3_stmt* select = nullptr;
    int code = sqlite3_prepare_v2(db_, SelectAll, -1, &select, nullptr);
    while (code == SQLITE_OK || code == SQLITE_ROW) {
        code = sqlite3_step(select);
        const unsigned char* key = code == SQLITE_ROW ? sqlite3_column_text(select, 0) : nullptr;
        if (key) {
            values_.emplace(reinterpret_cast<const char*>(key), sqlite3_column_int(select, 1));
        }
    }
    OpenResult result = code == SQLITE_DONE ? OpenResult::Opened : failed(code);
    sqlite3_finalize(select);
    return result;
}

// The first line of SQLite's own quick check ("ok" for a healthy file); false when it cannot run.
bool KeyValueStore::quickCheck(std::string& verdict) {
    sqlite3_stmt* check = nullptr;
    bool ran = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr) == SQLITE_OK &&
               sqlite3_step(check) == SQLITE_ROW;
    if (ran) {
        const unsigned char* text = sqlite3_column_text(check, 0);
        verdict = text ? reinterpret_cast<const char*>(text) : "";
    }
    sqlite3_finalize(check);
    return ran;
}

void KeyValueStore::close() {
    sqlite3_close(db_);
    db_ = nullptr;
}

} // namespace engine
