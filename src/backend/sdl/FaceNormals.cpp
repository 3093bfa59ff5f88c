/*
 * Caches one cross product per triangle under the mesh's address and recomputes them when the
 * mesh's revision moves on.
 */
#include "backend/sdl/FaceNormals.h"

namespace backend::sdl {

const std::vector<engine::Vector3>& FaceNormals::of(const std::shared_ptr<const engine::Mesh>& mesh) {
    Entry& entry = entries_[mesh.get()];
    // The address alone proves nothing, as a new mesh may reuse a freed one's; the expired weak
    // pointer then fails to match.
    if (entry.mesh.lock() == mesh && entry.revision == mesh->revision()) {
        return entry.normals;
    }
    entry.mesh = mesh;
    entry.revision = mesh->revision();
    const auto& positions = mesh->vertices();
    const auto& triangles = mesh->triangles();
    entry.normals.assign(triangles.size() / 3, engine::Vector3::zero());
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        auto a = static_cast<std::size_t>(triangles[t]);
        auto b = static_cast<std::size_t>(triangles[t + 1]);
        auto c = static_cast<std::size_t>(triangles[t + 2]);
        // A negative index became a huge value in the cast, so it fails here too; such a triangle
        // keeps its zero normal and later ones keep their places.
        if (a < positions.size() && b < positions.size() && c < positions.size()) {
            entry.normals[t / 3] =
                engine::Vector3::cross(positions[b] - positions[a], positions[c] - positions[a]);
        }
    }
    return entry.normals;
}

void FaceNormals::endFrame() {
    std::erase_if(entries_, [](const auto& item) { return item.second.mesh.expired(); });
}

} // namespace backend::sdl
