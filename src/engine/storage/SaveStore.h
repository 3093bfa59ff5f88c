#pragma once

#include <string_view>

namespace engine {

// The game's save store: integers and booleans by key, kept in the data directory from one run
// to the next. Opened on first use. A boolean is stored as the integer 0 or 1, so a boolean read
// as an integer gives 0 or 1, and an integer read as a boolean is true unless it is 0.
class SaveStore {
public:
    static bool hasKey(std::string_view key);
    // `fallback` when the key is absent.
    static int getInt(std::string_view key, int fallback = 0);
    static bool getBool(std::string_view key, bool fallback = false);
    // On disk when the call returns.
    static void setInt(std::string_view key, int value);
    static void setBool(std::string_view key, bool value);
    static void deleteKey(std::string_view key);
};

} // namespace engine
