/*
 * Places the save and preference stores in the data directory, syncing commits only when that
 * directory is kept, and gives both a last save at quit.
 */
#include "engine/storage/StoreServices.h"

#include "engine/Runtime.h"
#include "engine/platform/Application.h"

namespace engine {
namespace {

std::filesystem::path inDataDirectory(const char* fileName) {
    const std::filesystem::path& directory = Application::dataDirectory();
    // An empty directory gives an empty path; joining the name to it would point into the working
    // directory.
    return directory.empty() ? std::filesystem::path{} : directory / fileName;
}

StoreConnection::Durability durabilityOfDataDirectory() {
    return Application::dataDirectoryKept() ? StoreConnection::Durability::Synced
                                            : StoreConnection::Durability::Unsynced;
}

} // namespace

SaveStoreService::SaveStoreService()
    : KeyValueStore("save", inDataDirectory(FileName), durabilityOfDataDirectory()) {}

PreferenceStoreService::PreferenceStoreService()
    : KeyValueStore("preferences", inDataDirectory(FileName), durabilityOfDataDirectory()) {}

bool saveStoresBeforeQuit() {
    Runtime& runtime = Runtime::current();
    bool saved = true;
    for (KeyValueStore* store : {static_cast<KeyValueStore*>(runtime.existingService<SaveStoreService>()),
                                 static_cast<KeyValueStore*>(runtime.existingService<PreferenceStoreService>())}) {
        // saveBeforeQuit stands left of saved, so the second store is still tried after the first
        // fails. A null store counts as saved.
        saved = (!store || store->saveBeforeQuit()) && saved;
    }
    return saved;
}

} // namespace engine
