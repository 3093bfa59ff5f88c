/*
 * Enters the renderer in the runtime's RenderRegistry while it is enabled, and replaces its
 * material list.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/Runtime.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

std::vector<MeshRenderer*> MeshRenderer::allRenderers() {
    return Runtime::current().service<RenderRegistry>().renderers();
}

void MeshRenderer::setMaterials(std::vector<Material> materials) {
    materials_ = std::move(materials);
    // material() takes the front of the list without a check, so an empty list is refilled with a
    // default material here.
    if (materials_.empty()) {
        materials_.emplace_back();
    }
}

void MeshRenderer::onEnable() {
    Runtime::current().service<RenderRegistry>().add(this);
}

void MeshRenderer::onDisable() {
    Runtime::current().service<RenderRegistry>().remove(this);
}

} // namespace engine
