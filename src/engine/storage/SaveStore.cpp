/*
 * Forwards each call to the current Runtime's SaveStoreService, looked up every time, and adds the
 * fallbacks and the boolean reading that KeyValueStore leaves to its callers.
 */
#include "engine/storage/SaveStore.h"

#include "engine/Runtime.h"
#include "engine/storage/StoreServices.h"

namespace engine {
namespace {

KeyValueStore& store() {
    return Runtime::current().service<SaveStoreService>();
}

} // namespace

bool SaveStore::hasKey(std::string_view key) {
    return store().hasKey(key);
}
int SaveStore::getInt(std::string_view key, int fallback) {
    return store().find(key).value_or(fallback);
}
bool SaveStore::getBool(std::string_view key, bool fallback) {
    std::optional<int> value = store().find(key);
    // The fallback counts only for an absent key: a stored 0 is false even when the fallback is
    // true.
    return value ? *value != 0 : fallback;
}
void SaveStore::setInt(std::string_view key, int value) {
    store().setInt(key, value);
}
void SaveStore::setBool(std::string_view key, bool value) {
    store().setBool(key, value);
}
void SaveStore::deleteKey(std::string_view key) {
    store().deleteKey(key);
}

} // namespace engine
