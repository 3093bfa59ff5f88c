#pragma once

#include "engine/storage/KeyValueStore.h"

namespace engine {

// The two stores of the running runtime, each a service opened on first use from the data
// directory. Their file names are part of the data directory's layout.
class SaveStoreService : public KeyValueStore {
public:
    static constexpr const char* FileName = "save.sqlite3";
    SaveStoreService();
};

class PreferenceStoreService : public KeyValueStore {
public:
    static constexpr const char* FileName = "preferences.sqlite3";
    PreferenceStoreService();
};

// The last try at saving the open stores' unsaved changes, as the game ends; false (after a line
// for each store) when some are lost. A store never opened has nothing to save.
bool saveStoresBeforeQuit();

} // namespace engine
