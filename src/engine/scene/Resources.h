#pragma once

#include "engine/scene/Prefab.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

// Prefabs and assets by path ("Prefabs/Player", "SFX/BloodSplash", "AudioCilp/hit"). An asset is
// made by its loader on first use and kept until the runtime ends.
class ResourceStore {
public:
    void addPrefab(std::string path, Prefab prefab);
    const Prefab* findPrefab(std::string_view path) const;

    template <class T>
    void addAsset(std::string path, std::function<std::shared_ptr<T>()> loader) {
        assets_.insert_or_assign(std::move(path),
                                 Entry{std::type_index(typeid(T)), nullptr,
                                       [loader = std::move(loader)]() -> std::shared_ptr<void> { return loader(); }});
    }
    template <class T>
    void addAsset(std::string path, std::shared_ptr<T> asset) {
        assets_.insert_or_assign(std::move(path), Entry{std::type_index(typeid(T)), std::move(asset), nullptr});
    }
    template <class T>
    std::shared_ptr<T> findAsset(std::string_view path) {
        return std::static_pointer_cast<T>(load(path, typeid(T)));
    }
    // Every asset of type T directly inside `folder` (paths "folder/name"), in path order.
    template <class T>
    std::vector<std::shared_ptr<T>> findAll(std::string_view folder) {
        std::vector<std::shared_ptr<T>> found;
        for (const std::string& path : pathsIn(folder, typeid(T))) {
            found.push_back(std::static_pointer_cast<T>(load(path, typeid(T))));
        }
        return found;
    }

private:
    struct Entry {
        std::type_index type;
        std::shared_ptr<void> asset;
        std::function<std::shared_ptr<void>()> loader;
    };

    std::shared_ptr<void> load(std::string_view path, std::type_index type);
    std::vector<std::string> pathsIn(std::string_view folder, std::type_index type) const;

    std::map<std::string, Prefab, std::less<>> prefabs_;
    std::map<std::string, Entry, std::less<>> assets_;
};

// The game's view of the resource store of the running runtime.
class Resources {
public:
    // Null when no prefab is stored under the path.
    static const Prefab* loadPrefab(std::string_view path);
    template <class T>
    static std::shared_ptr<T> load(std::string_view path);
    template <class T>
    static std::vector<std::shared_ptr<T>> loadAll(std::string_view folder);

private:
    static ResourceStore& store();
};

template <class T>
std::shared_ptr<T> Resources::load(std::string_view path) {
    return store().findAsset<T>(path);
}

template <class T>
std::vector<std::shared_ptr<T>> Resources::loadAll(std::string_view folder) {
    return store().findAll<T>(folder);
}

} // namespace engine
