/*
 * Checks the built-in primitive meshes against a table of expected sizes and vertex counts, then
 * their winding and normals, and finally the revision of a custom mesh. The tests loop over the
 * same table, so a row added there is covered by the size, winding and normal checks together.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace engine;

namespace {

// Starts inside out, with min above max, so the first vertex replaces both; a mesh without
// vertices would leave it that way.
struct Bounds {
    Vector3 min{1e9f, 1e9f, 1e9f};
    Vector3 max{-1e9f, -1e9f, -1e9f};
};

Bounds boundsOf(const Mesh& mesh) {
    Bounds b;
    for (Vector3 v : mesh.vertices()) {
        b.min = {std::min(b.min.x, v.x), std::min(b.min.y, v.y), std::min(b.min.z, v.z)};
        b.max = {std::max(b.max.x, v.x), std::max(b.max.y, v.y), std::max(b.max.z, v.z)};
    }
    return b;
}

struct Primitive {
    PrimitiveType type;
    const char* name;
    Vector3 min;
    Vector3 max;
    std::size_t vertices;
};

// The cube has 24 vertices, four for each of six faces, so that corners are not shared between
// faces with different normals.
const Primitive Primitives[] = {
    {PrimitiveType::Cube, "Cube", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, 24},
    {PrimitiveType::Plane, "Plane", {-5, 0, -5}, {5, 0, 5}, 121},
    {PrimitiveType::Quad, "Quad", {-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, 4},
    {PrimitiveType::Sphere, "Sphere", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, 17 * 25},
    {PrimitiveType::Cylinder, "Cylinder", {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}, 3 * 2 * 25},
    {PrimitiveType::Capsule, "Capsule", {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}, 18 * 25},
};

} // namespace

TEST(PrimitiveMeshes, HaveTheClassicSizes) {
    for (const Primitive& p : Primitives) {
        std::shared_ptr<const Mesh> mesh = Mesh::primitive(p.type);
        Bounds b = boundsOf(*mesh);
        EXPECT_EQ(mesh->name(), p.name);
        EXPECT_TRUE(b.min == p.min) << p.name << " min " << b.min.x << " " << b.min.y << " " << b.min.z;
        EXPECT_TRUE(b.max == p.max) << p.name << " max " << b.max.x << " " << b.max.y << " " << b.max.z;
        EXPECT_EQ(mesh->vertices().size(), p.vertices) << p.name;
        EXPECT_EQ(mesh->normals().size(), mesh->vertices().size()) << p.name;
        EXPECT_EQ(mesh->uv().size(), mesh->vertices().size()) << p.name;
        EXPECT_EQ(mesh->triangles().size() % 3, 0u) << p.name;
    }
    // The plane's 121 vertices form an 11 x 11 grid, which makes 10 x 10 squares of two triangles
    // each.
    EXPECT_EQ(Mesh::primitive(PrimitiveType::Plane)->triangles().size(), 200u * 3);
    EXPECT_EQ(Mesh::primitive(PrimitiveType::Cube)->triangles().size(), 12u * 3);
    // Compares the pointers, not the contents: both calls must return the same mesh object.
    EXPECT_EQ(Mesh::primitive(PrimitiveType::Quad), Mesh::primitive(PrimitiveType::Quad))
        << "shared, built once";
}

TEST(PrimitiveMeshes, EveryTriangleWindsClockwiseSeenFromWhereItsNormalsFace) {
    for (const Primitive& p : Primitives) {
        // The reference outlives the returned pointer, so it depends on the primitive being kept
        // alive elsewhere.
        const Mesh& mesh = *Mesh::primitive(p.type);
        const std::vector<int>& t = mesh.triangles();
        for (std::size_t i = 0; i < t.size(); i += 3) {
            // The cast to unsigned turns a negative index into a huge one, which the range check
            // below then catches.
            auto at = [&](std::size_t k) { return static_cast<std::size_t>(t[i + k]); };
            ASSERT_LT(std::max({at(0), at(1), at(2)}), mesh.vertices().size()) << p.name;
            Vector3 a = mesh.vertices()[at(0)];
            // For clockwise corners the cross product points at the viewer: (0,0,0), (0,1,0),
            // (1,1,0) gives (0,0,-1), the side seen from -z. A triangle with no area gives zero
            // and fails the assertion as well.
            Vector3 facing = Vector3::cross(mesh.vertices()[at(1)] - a, mesh.vertices()[at(2)] - a);
            // Only the sign of the dot product matters, so the sum of the three normals need not
            // be normalised.
            Vector3 normal = mesh.normals()[at(0)] + mesh.normals()[at(1)] + mesh.normals()[at(2)];
            ASSERT_GT(Vector3::dot(facing, normal), 0.0f) << p.name << " triangle " << i / 3;
        }
    }
}

TEST(PrimitiveMeshes, NormalsAreUnitAndPointOutwards) {
    for (const Primitive& p : Primitives) {
        const Mesh& mesh = *Mesh::primitive(p.type);
        for (std::size_t i = 0; i < mesh.vertices().size(); ++i) {
            Vector3 n = mesh.normals()[i];
            ASSERT_NEAR(n.magnitude(), 1.0f, 1e-5f) << p.name << " vertex " << i;
            Vector3 v = mesh.vertices()[i];
            // The flat shapes pass through the origin at right angles to their normals, so this
            // product would be 0 for them. The others surround the origin, where an outward normal
            // gives a positive value.
            if (p.type != PrimitiveType::Plane && p.type != PrimitiveType::Quad) {
                ASSERT_GT(Vector3::dot(n, v), 0.0f) << p.name << " vertex " << i;
            }
        }
    }
    EXPECT_TRUE(Mesh::primitive(PrimitiveType::Quad)->normals()[0] == Vector3::back());
    EXPECT_TRUE(Mesh::primitive(PrimitiveType::Plane)->normals()[0] == Vector3::up());
}

TEST(PrimitiveMeshes, TheFirstVertexOfAFlatShapeIsACorner) {
    EXPECT_TRUE(Mesh::primitive(PrimitiveType::Quad)->vertices()[0] == Vector3(-0.5f, -0.5f, 0));
    EXPECT_TRUE(Mesh::primitive(PrimitiveType::Plane)->vertices()[0] == Vector3(-5, 0, -5));
}

TEST(Meshes, EveryChangeRaisesTheRevision) {
    Mesh mesh("Custom");
    std::uint64_t before = mesh.revision();
    mesh.setVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}});
    mesh.setTriangles({0, 1, 2});
    // Each setter adds exactly one, hence two for the vertices and the triangles.
    EXPECT_EQ(mesh.revision(), before + 2);
    EXPECT_EQ(mesh.triangles().size(), 3u);
}
