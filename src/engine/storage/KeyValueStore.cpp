/*
 * Keeps a memory copy of the store that answers every read, and writes changes through to the
 * file. Each change updates values_, joins unsaved_, and then saveUnsaved tries to commit the
 * whole of unsaved_, so one success also clears earlier failures. Opening follows the same idea:
 * on failure the connection stays closed, the store works from memory, and the next save opens it
 * again.
 */
#include "engine/storage/KeyValueStore.h"

#include "engine/platform/DisplayText.h"
#include "engine/platform/Log.h"
#include "engine/platform/Trace.h"
#include "engine/storage/PersistedFiles.h"
#include "engine/storage/StoreFiles.h"

#include <system_error>

namespace engine {
namespace {

constexpr const char* TriedAgain = "; changes stay in memory and are tried again at each save and at quit";

} // namespace

KeyValueStore::KeyValueStore(std::string name, std::filesystem::path file, StoreConnection::Durability durability)
    : name_(std::move(name)), file_(std::move(file)), connection_(durability) {
    if (!file_.empty()) {
        openOrRecover();
    }
}

std::optional<int> KeyValueStore::find(std::string_view key) const {
    auto found = values_.find(key);
    if (found == values_.end()) {
        return std::nullopt;
    }
    return found->second;
}

void KeyValueStore::setInt(std::string_view key, int value) {
    // Recorded before change(), because saveUnsaved flushes the trace ahead of the commit and this
    // line must be in it.
    Trace::record("store_write", {{"store", name_}, {"key", key}, {"value", value}});
    change(key, value);
}

void KeyValueStore::setBool(std::string_view key, bool value) {
    Trace::record("store_write", {{"store", name_}, {"key", key}, {"value", value}});
    change(key, value ? 1 : 0);
}

void KeyValueStore::deleteKey(std::string_view key) {
    Trace::record("store_delete", {{"store", name_}, {"key", key}});
    change(key, std::nullopt);
}

void KeyValueStore::change(std::string_view key, std::optional<int> value) {
    if (value) {
        values_.insert_or_assign(std::string(key), *value);
    } else if (auto found = values_.find(key); found != values_.end()) {
        values_.erase(found);
    }
    if (file_.empty()) {
        return;
    }
    // Holds the newest value per key: after failed saves of 5 and then 7, only 7 is written. A
    // deletion is queued even when the key is not in memory, since the file may still hold a row
    // that was rejected on loading.
    unsaved_.insert_or_assign(std::string(key), value);
    if (std::string problem; !saveUnsaved(problem)) {
        reportFailedSave(key, problem);
    }
}

bool KeyValueStore::saveUnsaved(std::string& problem) {
    if (!connection_.isOpen()) {
        StoreContents ignored; // the values in memory are newer than the file's
        // The directory may have vanished since the start, so it is made again first. An unusable
        // file is not moved aside here; it counts as a failed save.
        if (!makeDirectory(problem) ||
            connection_.open(file_, ignored, problem) != StoreConnection::OpenResult::Opened) {
            return false;
        }
    }
    // The intents first: a reader of the trace then knows every value the file may hold.
    Trace::flush();
    // One transaction for all changes: on failure none is stored and unsaved_ stays whole for the
    // next try.
    if (!connection_.commit(unsaved_, problem)) {
        return false;
    }
    for (const auto& [key, value] : unsaved_) {
        if (value) {
            Trace::record("store_saved", {{"store", name_}, {"key", key}, {"value", *value}});
        } else {
            Trace::record("store_saved", {{"store", name_}, {"key", key}, {"deleted", true}});
        }
    }
    Trace::flush();
    unsaved_.clear();
    // Lets the next failure be reported again.
    failureReported_ = false;
    persistDataFiles();
    return true;
}

void KeyValueStore::reportFailedSave(std::string_view key, const std::string& problem) {
    if (!failureReported_) {
        reportNotWritable("cannot save " + quotedForDisplay(key, 40) + " in the " + name_ + " store " +
                          file_.string() + " (" + problem + ")");
    }
}

// Said once until a save succeeds again: the changes that follow fail for the same reason.
void KeyValueStore::reportNotWritable(const std::string& what) {
    failureReported_ = true;
    Diagnostics::error(what + TriedAgain);
}

bool KeyValueStore::saveBeforeQuit() {
    std::string problem;
    // Unlike reportFailedSave, the error below ignores failureReported_, because this time the
    // changes really are lost.
    if (unsaved_.empty() || saveUnsaved(problem)) {
        return true;
    }
    Diagnostics::error("the " + name_ + " store " + file_.string() + " could not be saved (" + problem +
                       "): this run's changes to " + unsavedKeys() + " are lost");
    return false;
}

std::string KeyValueStore::unsavedKeys() const {
    constexpr std::size_t Named = 5;
    std::string keys;
    std::size_t count = 0;
    for (const auto& [key, value] : unsaved_) {
        // Counts every key but names the first five: with seven unsaved keys the text lists five
        // and ends in "and 2 more".
        if (count++ < Named) {
            keys += (keys.empty() ? "" : ", ") + quotedForDisplay(key, 40);
        }
    }
    return count > Named ? keys + " and " + std::to_string(count - Named) + " more" : keys;
}

bool KeyValueStore::makeDirectory(std::string& problem) const {
    std::error_code error;
    // A directory that already exists is no error, so this can run before every opening.
    std::filesystem::create_directories(file_.parent_path(), error);
    if (error) {
        problem = error.message();
        return false;
    }
    return true;
}

void KeyValueStore::openOrRecover() {
    std::string problem;
    if (!makeDirectory(problem)) {
        reportNotWritable("cannot create the data directory " + file_.parent_path().string() + " for the " +
                          name_ + " store (" + problem + ")");
        return;
    }
    StoreContents contents;
    switch (connection_.open(file_, contents, problem)) {
    case StoreConnection::OpenResult::Opened:
        adopt(std::move(contents));
        return;
    case StoreConnection::OpenResult::Unusable:
        replaceUnusableFile(problem);
        return;
    case StoreConnection::OpenResult::Unwritable:
        // A read-only file still delivers its values, and they are used; if reading itself failed,
        // the contents arrive empty.
        adopt(std::move(contents));
        reportNotWritable("cannot write the " + name_ + " store " + file_.string() + " (" + problem + ")");
        return;
    }
}

void KeyValueStore::adopt(StoreContents contents) {
    // A rejected row is absent from values_, so find() returns nothing for it and the caller's
    // fallback applies.
    values_ = std::move(contents.values);
    for (const std::string& rejected : contents.rejectedRows) {
        Diagnostics::warning("in the " + name_ + " store " + file_.string() + ", " + rejected +
                             "; the default is used and the file is kept");
    }
}

// Nothing is deleted: the old file is kept under another name for whoever wants to look at it.
void KeyValueStore::replaceUnusableFile(const std::string& problem) {
    const std::string what =
        "the " + name_ + " store " + file_.string() + " is not a readable store (" + problem + ")";
    std::string moveProblem;
    std::filesystem::path aside = moveStoreAside(file_, moveProblem);
    // If the move fails, the connection stays closed and the store starts empty in memory.
    if (aside.empty()) {
        reportNotWritable(what + " and " + moveProblem);
        return;
    }
    // Not adopted: a fresh file has no rows, and values_ is still empty at this point.
    StoreContents fresh;
    std::string freshProblem;
    if (connection_.open(file_, fresh, freshProblem) != StoreConnection::OpenResult::Opened) {
        reportNotWritable(what + "; moved it to " + aside.string() + " but cannot make a fresh one (" +
                          freshProblem + ")");
        return;
    }
    Diagnostics::error(what + "; moved it to " + aside.string() + " and started a fresh one");
}

} // namespace engine
