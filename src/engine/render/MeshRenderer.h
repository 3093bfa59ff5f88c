#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace engine {

// Draws a mesh with its materials (one per sub-mesh; a single-mesh renderer uses the first).
// The renderer owns its materials: assigning a material stores a copy, and a copied renderer
// (instantiate) copies them too, so changing one renderer's material never changes another's,
// even when both were given the same template. There is always at least one material.
// A disabled renderer, or one on an inactive object, is not drawn.
class MeshRenderer final : public Component {
public:
    MeshRenderer() : materials_(1) {}

    // Every enabled renderer of an active object, in the order they were enabled.
    static std::vector<MeshRenderer*> allRenderers();

    const std::shared_ptr<const Mesh>& mesh() const { return mesh_; }
    void setMesh(std::shared_ptr<const Mesh> mesh) { mesh_ = std::move(mesh); }

    Material& material() { return materials_.front(); }
    const Material& material() const { return materials_.front(); }
    void setMaterial(const Material& material) { materials_.assign(1, material); }
    std::vector<Material>& materials() { return materials_; }
    const std::vector<Material>& materials() const { return materials_; }
    // An empty list leaves one default material.
    void setMaterials(std::vector<Material> materials);

    void onEnable() override;
    void onDisable() override;

private:
    std::shared_ptr<const Mesh> mesh_;
    std::vector<Material> materials_;
};

} // namespace engine
