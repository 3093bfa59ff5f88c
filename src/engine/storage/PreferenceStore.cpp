/*
 * Forwards each call to the KeyValueStore registered as PreferenceStoreService in the current
 * Runtime. The service is looked up on every call, so no reference to it outlives a change of
 * runtime.
 */
#include "engine/storage/PreferenceStore.h"

#include "engine/Runtime.h"
#include "engine/storage/StoreServices.h"

namespace engine {
namespace {

KeyValueStore& store() {
    return Runtime::current().service<PreferenceStoreService>();
}

} // namespace

bool PreferenceStore::hasKey(std::string_view key) {
    return store().hasKey(key);
}
int PreferenceStore::getInt(std::string_view key, int fallback) {
    return store().find(key).value_or(fallback);
}
void PreferenceStore::setInt(std::string_view key, int value) {
    store().setInt(key, value);
}
void PreferenceStore::deleteKey(std::string_view key) {
    store().deleteKey(key);
}

} // namespace engine
