#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

#include <memory>
#include <span>
#include <vector>

namespace engine {

// Draws a mesh with its first material; further materials are kept for the games that read
// them. The renderer owns its materials: assigning a material stores a copy, and a copied renderer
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
    // The list itself changes only through setMaterials, so it never runs empty.
    std::span<Material> materials() { return materials_; }
    std::span<const Material> materials() const { return materials_; }
    // An empty list leaves one default material.
    void setMaterials(std::vector<Material> materials);

    void onEnable() override;
    void onDisable() override;

private:
    std::shared_ptr<const Mesh> mesh_;
    std::vector<Material> materials_;
};

} // namespace engine
