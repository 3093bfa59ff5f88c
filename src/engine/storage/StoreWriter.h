#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

struct sqlite3;

namespace engine {

// Writes one store's changes into its SQLite file on a thread of its own, so that no frame waits
// for the disk: the changes go in the order they were made, each batch that is waiting one
// committed transaction with synchronous=FULL, so each is on disk a moment after it was made.
// A file that does not exist yet is made with the first change, in the same transaction.
// The first failure stops the writing; what was written stays, and the store keeps its values
// in memory from then on.
class StoreWriter {
public:
    // `db` is the open connection to `file`, or null when the file is still to be made. `what`
    // names the store in failure lines ("the save store <file>").
    StoreWriter(std::string what, std::filesystem::path file, sqlite3* db);
    // Writes what is left, then closes the file.
    ~StoreWriter();
    StoreWriter(const StoreWriter&) = delete;
    StoreWriter& operator=(const StoreWriter&) = delete;

    void set(std::string_view key, int value);
    void erase(std::string_view key);
    // Waits until every change made so far is on disk, or has failed.
    void flush();
    // Why writing stopped, the first time it is asked after it stopped; nothing otherwise.
    std::optional<std::string> takeFailure();

private:
    // A value to save, or none for a key to delete.
    struct Change {
        std::string key;
        std::optional<int> value;
    };

    void push(Change change);
    void run();
    bool write(const std::vector<Change>& changes);
    bool openFile(std::string& problem);
    void fail(const Change& change, const std::string& problem);
    void close();

    const std::string what_;
    const std::filesystem::path file_;
    sqlite3* db_;

    std::mutex mutex_;
    std::condition_variable changed_; // new changes, or the end
    std::condition_variable written_; // a batch went to disk
    std::vector<Change> waiting_;
    bool writing_ = false;
    bool ending_ = false;
    bool failed_ = false;
    std::optional<std::string> failure_;
    std::thread thread_; // started with the first change
};

} // namespace engine
