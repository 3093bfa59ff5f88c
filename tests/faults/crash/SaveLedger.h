#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace crash {

// A stored value, or nothing for a key the store does not hold.
using Value = std::optional<int>;
// Keys by store ("save", "preferences").
using StoreState = std::map<std::string, std::map<std::string, int>>;

// What the trace of one run says about its saves: for every key, the values it meant to store
// (flushed before each commit) and the ones whose commit reached the disk ("store_saved").
struct KeyHistory {
    std::vector<Value> intents;
    std::optional<Value> lastSaved;
    // The values meant after the last one saved: one of them may be on disk without its line.
    std::vector<Value> intentsSinceSaved;
};

struct RunLedger {
    std::map<std::pair<std::string, std::string>, KeyHistory> keys;
    int saves = 0;
};

RunLedger readLedger(const std::filesystem::path& trace);

// The stores of a data directory as the game would find them: each file opened (which rolls a
// hot journal back), checked with PRAGMA integrity_check and read. Problems are appended.
StoreState readStores(const std::filesystem::path& dataDirectory, std::vector<std::string>& problems);

// Checks every key of `after` against the run's ledger and the state before the run: a key the
// run never touched is as it was; a key it saved holds the last saved value or one meant after
// it; a key it never saved holds its old value or one the run meant. Returns the keys that fail.
std::vector<std::string> checkAgainstLedger(const StoreState& before, const StoreState& after,
                                            const RunLedger& ledger);

} // namespace crash
