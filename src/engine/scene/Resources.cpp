/*
 * Stores prefabs and typed assets under string paths and hands them out on request. Lookups
 * through Resources go to the store of the current runtime, and an asset's loader runs inside the
 * first load() that asks for it.
 */
#include "engine/scene/Resources.h"

#include "engine/Runtime.h"
#include "engine/platform/Log.h"

namespace engine {

void ResourceStore::addPrefab(std::string path, Prefab prefab) { prefabs_[std::move(path)] = std::move(prefab); }

// The pointer leads into the map, whose nodes stay put when other paths are added; adding the same
// path again changes the prefab behind it.
const Prefab* ResourceStore::findPrefab(std::string_view path) const {
    auto found = prefabs_.find(path);
    return found != prefabs_.end() ? &found->second : nullptr;
}

std::shared_ptr<void> ResourceStore::load(std::string_view path, std::type_index type) {
    auto found = assets_.find(path);
    // An asset requested as a different type from the one it was registered with counts as
    // missing, which keeps the static_pointer_cast in findAsset() valid.
    if (found == assets_.end() || found->second.type != type) {
        return nullptr;
    }
    Entry& entry = found->second;
    if (!entry.asset && entry.loader) {
        entry.asset = entry.loader();
        if (!entry.asset) {
            Diagnostics::error("cannot load the resource \"" + std::string(path) + "\"");
        }
        // Dropped even after a failure, so a failed load is reported once and later requests
        // quietly return null.
        entry.loader = nullptr;
    }
    return entry.asset;
}

std::vector<std::string> ResourceStore::pathsIn(std::string_view folder, std::type_index type) const {
    std::string prefix = std::string(folder) + "/";
    std::vector<std::string> paths;
    // Keys are sorted, so those sharing the prefix sit together. For "SFX", "SFX/hit" is taken,
    // while "SFX/a/hit" has a second slash and is skipped.
    for (auto it = assets_.lower_bound(prefix); it != assets_.end() && it->first.starts_with(prefix); ++it) {
        bool direct = it->first.find('/', prefix.size()) == std::string::npos;
        if (direct && it->second.type == type) {
            paths.push_back(it->first);
        }
    }
    return paths;
}

ResourceStore& Resources::store() { return Runtime::current().resources(); }

const Prefab* Resources::loadPrefab(std::string_view path) { return store().findPrefab(path); }

} // namespace engine
