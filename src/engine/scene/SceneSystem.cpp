/*
 * Switches from one active scene to the next and keeps a persistent scene whose objects survive
 * the switch. Requests are checked against the catalog, then run at once or wait for
 * processPendingLoads(). Both routes end in activate(), which empties the old scene, makes the new
 * one active and runs its builder.
 */
#include "engine/scene/SceneSystem.h"

#include "engine/Runtime.h"
#include "engine/platform/Log.h"
#include "engine/platform/Trace.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneCatalog.h"
#include "engine/scene/World.h"

namespace engine {

SceneSystem::SceneSystem(World& world, const SceneCatalog& catalog)
    : world_(world), catalog_(catalog), persistent_(std::make_unique<Scene>("DontDestroyOnLoad")),
      active_(std::make_unique<Scene>("")) {}

SceneSystem::~SceneSystem() = default;

std::vector<Scene*> SceneSystem::loadedScenes() { return {active_.get(), persistent_.get()}; }

bool SceneSystem::load(std::string_view name) {
    if (!catalog_.contains(name)) {
        Diagnostics::error("cannot load the scene \"" + std::string(name) + "\": there is no scene of that name");
        return false;
    }
    if (inFrame_) {
        // A single slot: a later request in the same frame replaces an earlier one.
        pendingLoad_ = name;
    } else {
        activate(std::string(name));
    }
    return true;
}

std::shared_ptr<AsyncOperation> SceneSystem::loadAsync(std::string_view name) {
    if (!catalog_.contains(name)) {
        Diagnostics::error("cannot load the scene \"" + std::string(name) + "\": there is no scene of that name");
        return nullptr;
    }
    auto operation = std::make_shared<AsyncOperation>(std::string(name));
    pendingAsync_.push_back(operation);
    Trace::record("scene_load_started", {{"name", name}});
    return operation;
}

void SceneSystem::processPendingLoads() {
    if (!pendingLoad_.empty()) {
        std::string name = std::move(pendingLoad_);
        // Emptied before activating, so a load requested by the builder itself is kept for the
        // next pass.
        pendingLoad_.clear();
        activate(name);
        // Background loads make no progress on a pass that handles an immediate one.
        return;
    }
    if (pendingAsync_.empty()) {
        return;
    }
    // One load at a time, in request order: it loads by the end of the frame that asked for it
    // and activates at the end of the first frame after that which allows it.
    std::shared_ptr<AsyncOperation> operation = pendingAsync_.front();
    if (!operation->loaded_) {
        operation->loaded_ = true;
        Trace::record("scene_loaded", {{"name", operation->sceneName_}});
        return;
    }
    // With activation held, the operation stays at the front and blocks those queued behind it.
    // Otherwise progress reads 0.9 after one pass and 1.0 after the next.
    if (operation->allowActivation_) {
        pendingAsync_.pop_front();
        activate(operation->sceneName_);
        operation->done_ = true;
    }
}

// The name must already have been found in the catalog, since the builder is called without a null
// test.
void SceneSystem::activate(const std::string& name) {
    const SceneCatalog::Builder* builder = catalog_.find(name);
    world_.destroyAllIn(*active_);
    // The old objects are swept while their Scene still exists; the assignment below frees it.
    world_.sweep();
    active_ = std::make_unique<Scene>(name);
    building_ = active_.get();
    {
        World::CreationBatch batch(world_);
        (*builder)();
        // Cleared before the batch closes; from here creationTarget() falls back to active_, which
        // is the same new scene.
        building_ = nullptr;
    }
    Trace::record("scene_activated", {{"name", name}});
}

void SceneSystem::dontDestroyOnLoad(GameObject* object) {
    // Moves the whole tree from its root, even when the given object sits deep inside it.
    Transform* root = object->transform()->root();
    moveSubtree(root->gameObject(), *persistent_);
}

void SceneSystem::moveSubtree(GameObject* root, Scene& destination) {
    Scene* source = root->scene();
    if (!source || source == &destination) {
        return;
    }
    // Collected breadth first before anything moves, parents ahead of children. The loop goes by
    // index because push_back may reallocate the list it is walking. The objects must share the
    // root's scene, as add() dereferences what take() returns.
    std::vector<GameObject*> subtree{root};
    for (std::size_t i = 0; i < subtree.size(); ++i) {
        for (Transform* child : subtree[i]->transform()->children()) {
            subtree.push_back(child->gameObject());
        }
    }
    for (GameObject* object : subtree) {
        destination.add(source->take(object));
    }
}

void SceneSystem::unloadAll() {
    world_.destroyAllIn(*active_);
    world_.destroyAllIn(*persistent_);
    world_.sweep();
}

Scene& SceneManager::getActiveScene() { return Runtime::current().scenes().active(); }

void SceneManager::loadScene(std::string_view name) { Runtime::current().scenes().load(name); }

std::shared_ptr<AsyncOperation> SceneManager::loadSceneAsync(std::string_view name) {
    return Runtime::current().scenes().loadAsync(name);
}

} // namespace engine
