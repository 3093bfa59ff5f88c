#pragma once

#include <string_view>

namespace engine {

// The device's small preference store: integers by key, in a file of its own beside the save
// store, so neither store can see or clear the other's keys. Opened on first use.
class PreferenceStore {
public:
    static bool hasKey(std::string_view key);
    // `fallback` when the key is absent.
    static int getInt(std::string_view key, int fallback = 0);
    // On disk when the call returns.
    static void setInt(std::string_view key, int value);
    static void deleteKey(std::string_view key);
};

} // namespace engine
