#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class PrimitiveType { Sphere, Capsule, Cylinder, Cube, Plane, Quad };

// Triangles over a vertex list, in the mesh's local space. Every three entries of `triangles`
// index one triangle whose corners run clockwise seen from its front (the side its normal faces),
// so cross(b - a, c - a) points out of the front.
class Mesh {
public:
    explicit Mesh(std::string name = "Mesh") : name_(std::move(name)) {}

    // The shared mesh of a built-in shape; copy it to change it.
    //   Cube:     1 unit on each side, centred on the origin.
    //   Plane:    10 x 10 units on XZ facing +y, 11 x 11 vertices.
    //   Quad:     1 x 1 on XY facing -z.
    //   Sphere:   radius 0.5.
    //   Cylinder: height 2 along y, radius 0.5.
    //   Capsule:  height 2 along y from end to end, radius 0.5.
    // The first vertex of the plane and the quad is their corner at the lowest x and z (or y).
    static std::shared_ptr<const Mesh> primitive(PrimitiveType type);

    const std::string& name() const { return name_; }
    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<Vector3>& normals() const { return normals_; }
    // Texture coordinates per vertex, (0, 0) at the texture's bottom-left.
    const std::vector<Vector2>& uv() const { return uv_; }
    const std::vector<int>& triangles() const { return triangles_; }

    void setVertices(std::vector<Vector3> vertices);
    void setNormals(std::vector<Vector3> normals);
    void setUv(std::vector<Vector2> uv);
    void setTriangles(std::vector<int> triangles);

    // Rises with every change, so a backend knows when to upload the mesh again.
    std::uint64_t revision() const { return revision_; }

private:
    std::string name_;
    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uv_;
    std::vector<int> triangles_;
    std::uint64_t revision_ = 1;
};

} // namespace engine
