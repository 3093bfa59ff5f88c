#include "engine/storage/StoreServices.h"

#include "engine/platform/Application.h"

namespace engine {
namespace {

std::filesystem::path inDataDirectory(const char* fileName) {
    const std::filesystem::path& directory = Application::dataDirectory();
    return directory.empty() ? std::filesystem::path{} : directory / fileName;
}

} // namespace

SaveStoreService::SaveStoreService() : KeyValueStore("save", inDataDirectory(FileName)) {}

PreferenceStoreService::PreferenceStoreService() : KeyValueStore("preferences", inDataDirectory(FileName)) {}

} // namespace engine
