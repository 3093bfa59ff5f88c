#pragma once

#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace backend::sdl {

// Each mesh's triangle normals in its own space (not unit length), worked out once per change of
// the mesh: which side of a triangle faces the camera is then one dot product per frame.
class FaceNormals {
public:
    const std::vector<engine::Vector3>& of(const std::shared_ptr<const engine::Mesh>& mesh);
    // Forgets meshes that are gone.
    void endFrame();

private:
    struct Entry {
        std::weak_ptr<const engine::Mesh> mesh;
        std::uint64_t revision = 0;
        std::vector<engine::Vector3> normals;
    };
    std::map<const engine::Mesh*, Entry> entries_;
};

} // namespace backend::sdl
