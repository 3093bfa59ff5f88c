/*
 * Builds the shared primitive meshes on first request and replaces a mesh's vertex data, raising
 * the revision at each replacement.
 */
#include "engine/render/Mesh.h"

#include "engine/render/PrimitiveMeshes.h"

#include <array>

namespace engine {

std::shared_ptr<const Mesh> Mesh::primitive(PrimitiveType type) {
    // One slot per PrimitiveType, indexed by the enumerator's value: a new shape needs a larger
    // array. The static keeps each built mesh alive until the program ends.
    static std::array<std::shared_ptr<const Mesh>, 6> built;
    std::shared_ptr<const Mesh>& mesh = built[static_cast<std::size_t>(type)];
    if (!mesh) {
        mesh = std::make_shared<const Mesh>(buildPrimitive(type));
    }
    return mesh;
}

void Mesh::setVertices(std::vector<Vector3> vertices) {
    vertices_ = std::move(vertices);
    ++revision_;
}

void Mesh::setNormals(std::vector<Vector3> normals) {
    normals_ = std::move(normals);
    ++revision_;
}

void Mesh::setUv(std::vector<Vector2> uv) {
    uv_ = std::move(uv);
    ++revision_;
}

void Mesh::setTriangles(std::vector<int> triangles) {
    triangles_ = std::move(triangles);
    ++revision_;
}

} // namespace engine
