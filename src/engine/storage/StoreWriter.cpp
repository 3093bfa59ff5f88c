/*
 * Takes changes from callers into a queue and writes them to SQLite from one background thread.
 * set and erase push under the mutex; run takes the whole queue as a batch, lets the mutex go
 * while write works, then reports through the flags and written_. Once the thread runs, the
 * connection is its own until the destructor has joined it. A failed batch closes the connection,
 * drops what is queued and makes later pushes do nothing, while the reason waits for takeFailure.
 */
#include "engine/storage/StoreWriter.h"

#include <sqlite3.h>
#include <utility>

namespace engine {
namespace {

constexpr const char* CreateTable = "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY NOT NULL, "
                                    "value INTEGER NOT NULL) WITHOUT ROWID";
constexpr const char* Upsert =
    "INSERT INTO entries (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value";
constexpr const char* Erase = "DELETE FROM entries WHERE key = ?1";

bool execute(sqlite3* db, const char* statement) {
    return sqlite3_exec(db, statement, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Binds the change's key (always a parameter, never part of the statement) and runs it.
bool apply(sqlite3* db, const std::string& key, const std::optional<int>& value) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, value ? Upsert : Erase, -1, &statement, nullptr) != SQLITE_OK) {
        return false;
    }
    // SQLITE_STATIC makes SQLite use the key's bytes without copying them; they outlive the
    // statement, which is finalized before returning.
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (value) {
        sqlite3_bind_int(statement, 2, *value);
    }
    bool done = sqlite3_step(statement) == SQLITE_DONE;
    sqlite3_finalize(statement);
    return done;
}

} // namespace

StoreWriter::StoreWriter(std::string what, std::filesystem::path file, sqlite3* db)
    : what_(std::move(what)), file_(std::move(file)), db_(db) {}

StoreWriter::~StoreWriter() {
    {
        // Setting the flag under the mutex keeps it from slipping in between run's test and its
        // wait, where the notification would be missed.
        std::lock_guard lock(mutex_);
        ending_ = true;
    }
    changed_.notify_one();
    if (thread_.joinable()) {
        thread_.join();
    }
    close();
}

void StoreWriter::set(std::string_view key, int value) {
    push({std::string(key), value});
}

void StoreWriter::erase(std::string_view key) {
    push({std::string(key), std::nullopt});
}

void StoreWriter::push(Change change) {
    {
        std::lock_guard lock(mutex_);
        if (failed_) {
            return;
        }
        waiting_.push_back(std::move(change));
        if (!thread_.joinable()) {
            thread_ = std::thread([this] { run(); });
        }
    }
    changed_.notify_one();
}

void StoreWriter::flush() {
    std::unique_lock lock(mutex_);
    // An empty queue is not enough: the batch being written has already left it. A failure also
    // ends the wait, since run clears both.
    written_.wait(lock, [this] { return waiting_.empty() && !writing_; });
}

std::optional<std::string> StoreWriter::takeFailure() {
    std::lock_guard lock(mutex_);
    return std::exchange(failure_, std::nullopt);
}

void StoreWriter::run() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return ending_ || !waiting_.empty(); });
        if (waiting_.empty()) {
            return; // ending, and everything is written
        }
        std::vector<Change> batch = std::move(waiting_);
        waiting_.clear();
        writing_ = true;
        lock.unlock();
        bool ok = write(batch);
        lock.lock();
        writing_ = false;
        if (!ok) {
            failed_ = true;
            // Changes queued while the batch was failing are dropped too, or the next turn would
            // try to write them.
            waiting_.clear();
        }
        written_.notify_all();
    }
}

bool StoreWriter::write(const std::vector<Change>& changes) {
    std::string problem;
    if (!db_ && !openFile(problem)) {
        fail(changes.front(), problem);
        return false;
    }
    // IMMEDIATE takes the write lock at once, not at the first write. On a failure from here on,
    // fail closes the connection, which rolls the open transaction back.
    if (!execute(db_, "BEGIN IMMEDIATE") || !execute(db_, CreateTable)) {
        fail(changes.front(), sqlite3_errmsg(db_));
        return false;
    }
    for (const Change& change : changes) {
        if (!apply(db_, change.key, change.value)) {
            fail(change, sqlite3_errmsg(db_));
            return false;
        }
    }
    if (!execute(db_, "COMMIT")) {
        fail(changes.back(), sqlite3_errmsg(db_));
        return false;
    }
    return true;
}

bool StoreWriter::openFile(std::string& problem) {
    int code = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK || !execute(db_, "PRAGMA synchronous = FULL")) {
        // SQLite usually gives a handle even when opening fails, so its message is used and fail
        // closes it; with no handle only the code is left.
        problem = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
        return false;
    }
    return true;
}

// The failure line names the change that could not be written.
void StoreWriter::fail(const Change& change, const std::string& problem) {
    std::string line = change.value ? "cannot save \"" + change.key + "\" in the " + what_
                                    : "cannot delete \"" + change.key + "\" from the " + what_;
    line += " " + file_.string() + " (" + problem + ")";
    // By now the message is copied into the line; closing frees the text that sqlite3_errmsg
    // returned.
    close();
    std::lock_guard lock(mutex_);
    failure_ = std::move(line);
}

void StoreWriter::close() {
    if (db_) {
        sqlite3_close(db_);
        db_ = nullptr;
    }
}

} // namespace engine
