#pragma once

#include <vector>

namespace engine {

class Camera;
class Light;
class MeshRenderer;
class ParticleSystem;

// What the backend draws: the cameras, renderers, lights and particle systems taking part, in the order they were
// enabled. Each component adds itself when it is enabled and removes itself when it is disabled
// or destroyed, so nothing listed has ended; the snapshots also leave out components that are
// marked for destruction this frame.
class RenderRegistry {
public:
    void add(Camera* camera) { cameras_.push_back(camera); }
    void remove(Camera* camera);
    void add(MeshRenderer* renderer) { renderers_.push_back(renderer); }
    void remove(MeshRenderer* renderer);
    void add(Light* light) { lights_.push_back(light); }
    void remove(Light* light);
    void add(ParticleSystem* system) { particleSystems_.push_back(system); }
    void remove(ParticleSystem* system);

    std::vector<Camera*> cameras() const;
    // The first camera whose object has the tag "MainCamera", or null.
    Camera* mainCamera() const;
    std::vector<MeshRenderer*> renderers() const;
    std::vector<Light*> lights() const;
    // The enabled particle systems, in the order they were enabled.
    const std::vector<ParticleSystem*>& particleSystems() const { return particleSystems_; }

private:
    std::vector<Camera*> cameras_;
    std::vector<MeshRenderer*> renderers_;
    std::vector<Light*> lights_;
    std::vector<ParticleSystem*> particleSystems_;
};

} // namespace engine
