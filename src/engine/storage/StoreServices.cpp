#include "engine/storage/StoreServices.h"

#include "engine/Runtime.h"
#include "engine/platform/Application.h"

namespace engine {
namespace {

std::filesystem::path inDataDirectory(const char* fileName) {
    const std::filesystem::path& directory = Application::dataDirectory();
    return directory.empty() ? std::filesystem::path{} : directory / fileName;
}

// A fault in writing is reported by the end of the frame it was found in.
void reportFailuresEachFrame(KeyValueStore& store) {
    Runtime::current().addFrameHook(FramePhase::EndOfFrame, [&store] { store.reportFailure(); });
}

} // namespace

SaveStoreService::SaveStoreService() : KeyValueStore("save", inDataDirectory(FileName)) {
    reportFailuresEachFrame(*this);
}

PreferenceStoreService::PreferenceStoreService() : KeyValueStore("preferences", inDataDirectory(FileName)) {
    reportFailuresEachFrame(*this);
}

} // namespace engine
