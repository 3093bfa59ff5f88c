/*
 * Keeps the owning list of a scene's objects in step with a separate list of root transforms.
 * Objects enter through add() and leave through take(), which hands ownership back, or through
 * removeDestroyed(), which frees those marked as destroying.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/GameObject.h"

#include <algorithm>

namespace engine {

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() {
    // Children go before their parents so no transform outlives the one it points to.
    roots_.clear();
    // Popping one by one fixes the order as last added, first destroyed, which the vector's own
    // cleanup does not promise.
    while (!objects_.empty()) {
        objects_.pop_back();
    }
}

std::vector<GameObject*> Scene::rootGameObjects() const {
    std::vector<GameObject*> result;
    result.reserve(roots_.size());
    for (Transform* root : roots_) {
        result.push_back(root->gameObject());
    }
    return result;
}

void Scene::add(std::unique_ptr<GameObject> object) {
    object->scene_ = this;
    if (!object->transform()->parent()) {
        roots_.push_back(object->transform());
    }
    objects_.push_back(std::move(object));
}

std::unique_ptr<GameObject> Scene::take(GameObject* object) {
    auto found = std::find_if(objects_.begin(), objects_.end(), [&](const auto& owned) { return owned.get() == object; });
    if (found == objects_.end()) {
        return nullptr;
    }
    // Ownership moves out before the erase, which would otherwise destroy the object still used
    // below.
    std::unique_ptr<GameObject> owned = std::move(*found);
    objects_.erase(found);
    std::erase(roots_, object->transform());
    object->scene_ = nullptr;
    return owned;
}

// Removing the root first makes this a move when it is already listed, and the index counts
// positions after that removal: A moved to 2 in A, B, C gives B, C, A. A negative or too large
// index appends.
void Scene::addRoot(Transform* root, int index) {
    std::erase(roots_, root);
    if (index < 0 || index > static_cast<int>(roots_.size())) {
        roots_.push_back(root);
    } else {
        roots_.insert(roots_.begin() + index, root);
    }
}

void Scene::removeRoot(Transform* root) { std::erase(roots_, root); }

void Scene::removeDestroyed() {
    // Roots go first because the test reads through each transform, which must still be alive.
    std::erase_if(roots_, [](Transform* root) { return root->gameObject()->isDestroying(); });
    // Children are destroyed with their parents; release them first.
    std::vector<std::unique_ptr<GameObject>> doomed;
    for (auto& object : objects_) {
        if (object->isDestroying()) {
            doomed.push_back(std::move(object));
        }
    }
    // The moves left null entries behind; they are gone before the first destructor runs.
    std::erase(objects_, nullptr);
    while (!doomed.empty()) {
        doomed.pop_back();
    }
}

} // namespace engine
