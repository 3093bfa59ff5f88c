/*
 * Checks what a run left on disk against what its trace claims. readStores turns the SQLite files
 * into maps of key to int, readLedger folds the trace's store events into one history per key, and
 * checkAgainstLedger joins both by store name and key. A missing store, a missing key and a
 * deleted key all become an empty Value, so they compare equal. The caller needs one state read
 * before the run and one after it.
 */
#include "SaveLedger.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sqlite3.h>

namespace crash {
namespace {

// The first name of each pair becomes the key in StoreState and has to equal the trace's "store"
// field, or the histories would not meet the entries read from disk.
constexpr const char* StoreFiles[][2] = {{"save", "save.sqlite3"}, {"preferences", "preferences.sqlite3"}};

Value valueOf(const nlohmann::json& field) {
    return field.is_boolean() ? Value{field.get<bool>() ? 1 : 0} : Value{field.get<int>()};
}

Value valueIn(const StoreState& state, const std::string& store, const std::string& key) {
    auto s = state.find(store);
    if (s == state.end()) {
        return std::nullopt;
    }
    auto k = s->second.find(key);
    return k == s->second.end() ? Value{} : Value{k->second};
}

std::string shown(Value value) {
    return value ? std::to_string(*value) : "absent";
}

std::string firstRow(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    std::string text = "(cannot run " + std::string(sql) + ": " + sqlite3_errmsg(db) + ")";
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK) {
        int code = sqlite3_step(statement);
        const unsigned char* row = code == SQLITE_ROW ? sqlite3_column_text(statement, 0) : nullptr;
        // The text is copied into a string here because SQLite's pointer to it dies with the
        // finalize below. No row gives an empty string.
        text = row ? reinterpret_cast<const char*>(row) : code == SQLITE_DONE ? "" : sqlite3_errmsg(db);
    }
    sqlite3_finalize(statement);
    return text;
}

std::map<std::string, int> readEntries(const std::filesystem::path& file, std::vector<std::string>& problems) {
    std::map<std::string, int> entries;
    sqlite3* db = nullptr;
    // Write access lets SQLite roll a hot journal back. Without the create flag, a missing file is
    // an error and no empty database appears in its place.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        problems.push_back(file.string() + ": cannot open: " + sqlite3_errmsg(db));
        // SQLite hands out a handle even when opening fails, so it is closed here too, after its
        // error message has been read.
        sqlite3_close(db);
        return entries;
    }
    if (std::string verdict = firstRow(db, "PRAGMA integrity_check"); verdict != "ok") {
        // Reading goes on after a bad verdict, so the entries that can still be read are compared
        // as well.
        problems.push_back(file.string() + ": integrity_check says " + verdict);
    }
    // A database without the table reads as an empty store and is not reported as a problem.
    bool hasTable = firstRow(db, "SELECT name FROM sqlite_schema WHERE name = 'entries'") == "entries";
    sqlite3_stmt* select = nullptr;
    if (hasTable && sqlite3_prepare_v2(db, "SELECT key, value FROM entries", -1, &select, nullptr) == SQLITE_OK) {
        while (sqlite3_step(select) == SQLITE_ROW) {
            entries[reinterpret_cast<const char*>(sqlite3_column_text(select, 0))] = sqlite3_column_int(select, 1);
        }
    }
    sqlite3_finalize(select);
    sqlite3_close(db);
    return entries;
}

} // namespace

RunLedger readLedger(const std::filesystem::path& trace) {
    RunLedger ledger;
    std::ifstream in(trace);
    for (std::string line; std::getline(in, line);) {
        // A plain text search spares parsing unrelated lines. It matches only when no space
        // follows the colon.
        if (line.find("\"event\":\"store_") == std::string::npos) {
            continue;
        }
        // The last line of a killed run may be cut short: it said nothing that was flushed.
        nlohmann::json entry = nlohmann::json::parse(line, nullptr, false);
        if (entry.is_discarded()) {
            continue;
        }
        const std::string event = entry["event"];
        KeyHistory& history = ledger.keys[{entry["store"], entry["key"]}];
        if (event == "store_write" || event == "store_delete") {
            // A deletion is recorded as an empty Value, which makes absence one of the allowed
            // outcomes.
            Value meant = event == "store_write" ? valueOf(entry["value"]) : Value{};
            history.intents.push_back(meant);
            history.intentsSinceSaved.push_back(meant);
        } else if (event == "store_saved") {
            // The outer optional says that a save happened, the inner one what it left: a saved
            // deletion is a set lastSaved holding an empty Value, unlike a key never saved. The
            // mere presence of "deleted" decides, whatever its value.
            history.lastSaved = entry.contains("deleted") ? Value{} : valueOf(entry["value"]);
            history.intentsSinceSaved.clear();
            // Counts store_saved lines, so a key saved twice adds two.
            ++ledger.saves;
        }
    }
    return ledger;
}

StoreState readStores(const std::filesystem::path& dataDirectory, std::vector<std::string>& problems) {
    StoreState state;
    for (const auto& [store, fileName] : StoreFiles) {
        std::filesystem::path file = dataDirectory / fileName;
        if (std::filesystem::exists(file)) {
            state[store] = readEntries(file, problems);
        }
    }
    return state;
}

std::vector<std::string> checkAgainstLedger(const StoreState& before, const StoreState& after,
                                            const RunLedger& ledger) {
    // The union of the three sources also catches a key that vanished from `after`, and one that
    // appears there with no history.
    std::set<std::pair<std::string, std::string>> keys;
    for (const StoreState* state : {&before, &after}) {
        for (const auto& [store, entries] : *state) {
            for (const auto& [key, value] : entries) {
                keys.insert({store, key});
            }
        }
    }
    for (const auto& [storeKey, history] : ledger.keys) {
        keys.insert(storeKey);
    }
    std::vector<std::string> failures;
    for (const auto& [store, key] : keys) {
        Value found = valueIn(after, store, key);
        std::vector<Value> allowed{valueIn(before, store, key)};
        if (auto history = ledger.keys.find({store, key}); history != ledger.keys.end()) {
            const KeyHistory& h = history->second;
            // With 5 before the run, then write 7, saved 7, write 9, the allowed values are 7 and
            // 9, and finding 5 fails. Without the saved line, 5, 7 and 9 all pass.
            allowed = h.lastSaved ? std::vector<Value>{*h.lastSaved} : allowed;
            const std::vector<Value>& later = h.lastSaved ? h.intentsSinceSaved : h.intents;
            allowed.insert(allowed.end(), later.begin(), later.end());
        }
        if (std::find(allowed.begin(), allowed.end(), found) == allowed.end()) {
            std::string expected;
            for (Value value : allowed) {
                expected += (expected.empty() ? "" : " or ") + shown(value);
            }
            failures.push_back(store + " \"" + key + "\" is " + shown(found) + ", expected " + expected);
        }
    }
    return failures;
}

} // namespace crash
