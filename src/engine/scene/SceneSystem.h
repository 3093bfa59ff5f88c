#pragma once

#include "engine/scene/Scene.h"

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class SceneCatalog;
class World;

// A background scene load. It reports 0.9 once loaded; with activation held it stays there until
// activation is allowed, and the new scene replaces the active one at the end of that frame.
class AsyncOperation {
public:
    explicit AsyncOperation(std::string sceneName) : sceneName_(std::move(sceneName)) {}

    const std::string& sceneName() const { return sceneName_; }
    float progress() const { return done_ ? 1.0f : (loaded_ ? 0.9f : 0.0f); }
    bool isDone() const { return done_; }
    bool allowSceneActivation() const { return allowActivation_; }
    void setAllowSceneActivation(bool allow) { allowActivation_ = allow; }

private:
    friend class SceneSystem;
    std::string sceneName_;
    bool loaded_ = false;
    bool done_ = false;
    bool allowActivation_ = true;
};

// The active scene, the scene of objects that survive loads, and the pending loads.
class SceneSystem {
public:
    SceneSystem(World& world, const SceneCatalog& catalog);
    ~SceneSystem();

    Scene& active() { return *active_; }
    Scene& persistent() { return *persistent_; }
    // New objects go into the scene being built, or else into the active scene.
    Scene& creationTarget() { return building_ ? *building_ : *active_; }
    std::vector<Scene*> loadedScenes();

    // Replaces the active scene. Inside a frame this happens at the frame's end; otherwise at once.
    // Returns false (with one error line) when no scene of that name exists.
    bool load(std::string_view name);
    std::shared_ptr<AsyncOperation> loadAsync(std::string_view name);
    void setInFrame(bool inFrame) { inFrame_ = inFrame; }
    // End of the frame: a pending immediate load, then the background loads.
    void processPendingLoads();
    void dontDestroyOnLoad(GameObject* object);
    void moveSubtree(GameObject* root, Scene& destination);
    // Ends every scene: used when the runtime shuts down.
    void unloadAll();

private:
    void activate(const std::string& name);

    World& world_;
    const SceneCatalog& catalog_;
    std::unique_ptr<Scene> persistent_;
    std::unique_ptr<Scene> active_;
    Scene* building_ = nullptr;
    std::string pendingLoad_;
    std::deque<std::shared_ptr<AsyncOperation>> pendingAsync_;
    bool inFrame_ = false;
};

// The game's view of the scene system of the running runtime.
class SceneManager {
public:
    static Scene& getActiveScene();
    static void loadScene(std::string_view name);
    // Null (with one error line) when no scene of that name exists.
    static std::shared_ptr<AsyncOperation> loadSceneAsync(std::string_view name);
};

} // namespace engine
