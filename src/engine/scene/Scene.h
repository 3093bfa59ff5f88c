/*
 * Declares the container that owns a scene's objects and exposes them read-only, leaving changes
 * of membership and root order to its friends.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Transform;

// The objects of one loaded scene. The scene owns them; roots are kept in hierarchy order.
class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    // Objects point back to their scene, so a Scene has to stay at one address.
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    std::vector<GameObject*> rootGameObjects() const;
    // A live view that changes as roots come and go; rootGameObjects() returns a separate list
    // instead.
    const std::vector<Transform*>& roots() const { return roots_; }
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

private:
    friend class GameObject;
    friend class World;
    friend class SceneSystem;

    void add(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> take(GameObject* object);
    void addRoot(Transform* root, int index = -1);
    void removeRoot(Transform* root);
    void removeDestroyed();

    std::string name_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    // Not owned: an entry must be removed before its object is freed.
    std::vector<Transform*> roots_;
};

} // namespace engine
