/*
 * Keeps plain, non-owning pointers to enabled render components, in the order they were added.
 * Cameras, renderers and lights are handed out as filtered copies, so a caller may enable or
 * disable components while walking the result.
 */
#include "engine/render/RenderRegistry.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace engine {
namespace {

template <class T> std::vector<T*> live(const std::vector<T*>& all) {
    std::vector<T*> found;
    found.reserve(all.size());
    std::copy_if(all.begin(), all.end(), std::back_inserter(found), [](T* c) { return !c->isDestroying(); });
    return found;
}

} // namespace

// Erases by address and keeps the order of the rest; a pointer that is not listed changes nothing.
void RenderRegistry::remove(Camera* camera) {
    std::erase(cameras_, camera);
}
void RenderRegistry::remove(MeshRenderer* renderer) {
    std::erase(renderers_, renderer);
}
void RenderRegistry::remove(Light* light) {
    std::erase(lights_, light);
}
void RenderRegistry::remove(ParticleSystem* system) {
    std::erase(particleSystems_, system);
}

std::vector<Camera*> RenderRegistry::cameras() const {
    return live(cameras_);
}

Camera* RenderRegistry::mainCamera() const {
    for (Camera* camera : cameras_) {
        // A tagged camera that is being destroyed is passed over, so the next tagged one can take
        // its place within the same frame.
        if (!camera->isDestroying() && camera->gameObject()->compareTag("MainCamera")) {
            return camera;
        }
    }
    return nullptr;
}
std::vector<MeshRenderer*> RenderRegistry::renderers() const {
    return live(renderers_);
}
std::vector<Light*> RenderRegistry::lights() const {
    return live(lights_);
}

} // namespace engine
