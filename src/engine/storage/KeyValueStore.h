#pragma once

#include "engine/storage/StoreConnection.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Integers by key in one SQLite file, read into memory when the store opens. Every change is
// committed at once and, unless the store is Unsynced, is on disk (synchronous=FULL) when the
// call returns; keys are always
// bound as statement parameters. The trace is flushed before each commit (its "store_write" and
// "store_delete" lines are every value the file may hold) and after it, with a "store_saved"
// line per change: an outside reader, such as a harness that kills the game, knows which
// changes reached the disk.
//
// Faults never stop the game and are never silent. A file that is not a store of ours is moved
// aside under a time-stamped name and a fresh store is made; a row whose value is not a 32-bit
// integer is left out (the caller's default applies) and the file is kept. A change that cannot
// be saved (a full disk, a lock held past the busy wait, a lost directory) stays in memory and is
// tried again with the next change and once more by saveBeforeQuit. One error line per fault.
class KeyValueStore {
public:
    // `name` names the store in traces and error lines. An empty `file` (a runtime without a data
    // directory) keeps the store in memory and says nothing.
    KeyValueStore(std::string name, std::filesystem::path file,
                  StoreConnection::Durability durability = StoreConnection::Durability::Synced);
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
    // Changes whose save failed and waits for the next try.
    bool hasUnsavedChanges() const { return !unsaved_.empty(); }
    // The last try, as the game ends. False, after one error line that names what is lost, when
    // changes could still not be saved.
    bool saveBeforeQuit();

private:
    void openOrRecover();
    void replaceUnusableFile(const std::string& problem);
    void adopt(StoreContents contents);
    bool makeDirectory(std::string& problem) const;
    void change(std::string_view key, std::optional<int> value);
    bool saveUnsaved(std::string& problem);
    void reportFailedSave(std::string_view key, const std::string& problem);
    void reportNotWritable(const std::string& what);
    std::string unsavedKeys() const;

    std::string name_;
    std::filesystem::path file_;
    StoreValues values_;
    StoreChanges unsaved_;
    StoreConnection connection_;
    bool failureReported_ = false;
};

} // namespace engine
