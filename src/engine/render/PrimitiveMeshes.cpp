/*
 * Generates the built-in shapes from parametric grids. buildPrimitive picks a shape function,
 * which feeds one or more grids to a MeshBuilder; the builder samples each vertex through a
 * callback, joins neighbours into triangles and hands the finished lists to a Mesh. Which
 * parameter runs along the rows and which along the columns decides the side a surface faces, so
 * swapping them turns it inside out.
 */
#include "engine/render/PrimitiveMeshes.h"

#include "engine/math/Mathf.h"

#include <cmath>
#include <functional>

namespace engine {
namespace {

constexpr int Around = 24;      // segments around the round shapes
constexpr int SphereRings = 16; // segments from pole to pole
constexpr float Radius = 0.5f;

struct Vertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
};

// Collects vertices and triangles. A grid of rows x columns vertices, with the rows along the
// parameter u and the columns along v, is laid so that moving along u then v turns clockwise
// seen from the front: the parametrisation must have cross(dP/du, dP/dv) facing out.
class MeshBuilder {
public:
    // Appends one grid to what is already there, so a shape can be made of several. Vertices are
    // not shared between grids, which lets normals differ where two surfaces meet.
    void addGrid(int rows, int columns, const std::function<Vertex(int row, int column)>& vertexAt) {
        // Indices of this grid start after the earlier ones: in the cylinder the side takes 2 x 25
        // = 50 vertices, so the first disc begins at 50.
        int first = static_cast<int>(positions_.size());
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                Vertex v = vertexAt(row, column);
                positions_.push_back(v.position);
                normals_.push_back(v.normal);
                uv_.push_back(v.uv);
            }
        }
        auto index = [&](int row, int column) { return first + row * columns + column; };
        for (int row = 0; row + 1 < rows; ++row) {
            for (int column = 0; column + 1 < columns; ++column) {
                // Both triangles of a cell start at the same corner and keep the turn from u to v.
                // With edges du and dv, the first gives cross(du, du + dv) and the second cross(du
                // + dv, dv), and both equal cross(du, dv). All vertices must be stored by now,
                // since addTriangle reads their positions.
                addTriangle(index(row, column), index(row + 1, column), index(row + 1, column + 1));
                addTriangle(index(row, column), index(row + 1, column + 1), index(row, column + 1));
            }
        }
    }

    // Moves the lists out, so a builder makes one mesh and is then spent.
    Mesh build(std::string name) {
        Mesh mesh(std::move(name));
        mesh.setVertices(std::move(positions_));
        mesh.setNormals(std::move(normals_));
        mesh.setUv(std::move(uv_));
        mesh.setTriangles(std::move(triangles_));
        return mesh;
    }

private:
    // Triangles that collapse to a point or a line (at a pole, at a disc's centre) are left out.
    void addTriangle(int a, int b, int c) {
        Vector3 pa = positions_[static_cast<std::size_t>(a)];
        Vector3 area = Vector3::cross(positions_[static_cast<std::size_t>(b)] - pa,
                                      positions_[static_cast<std::size_t>(c)] - pa);
        // The cross product's length is twice the triangle's area, so its square is compared with
        // a tiny threshold instead of exact zero: rounding leaves pole vertices slightly apart.
        if (area.sqrMagnitude() > 1e-12f) {
            triangles_.insert(triangles_.end(), {a, b, c});
        }
    }

    std::vector<Vector3> positions_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uv_;
    std::vector<int> triangles_;
};

float fraction(int step, int steps) {
    return static_cast<float>(step) / static_cast<float>(steps);
}

// Longitude runs from +x towards +z.
Vector3 aroundY(float longitudeFraction, float horizontal, float y) {
    // A quarter turn, fraction 0.25, gives 90 degrees and so a point on +z; fractions 0 and 1 meet
    // at +x.
    float angle = longitudeFraction * 2.0f * Mathf::PI;
    return {std::cos(angle) * horizontal, y, std::sin(angle) * horizontal};
}

// The sphere direction at a latitude (-90 at the bottom) and a longitude fraction.
Vector3 sphereDirection(float latitudeDegrees, float longitudeFraction) {
    float latitude = latitudeDegrees * Mathf::Deg2Rad;
    // The cosine shrinks the circle towards the poles as the sine gives the height, so the result
    // has length 1 and serves as a normal.
    return aroundY(longitudeFraction, std::cos(latitude), std::sin(latitude));
}

// One face of the unit cube; cross(u, v) is the face's normal.
void addCubeFace(MeshBuilder& builder, Vector3 normal, Vector3 u, Vector3 v) {
    // Rows follow u and columns follow v, while the texture's x follows v and its y follows u.
    // Each face has four vertices of its own, which keeps its normal flat up to the edges.
    builder.addGrid(2, 2, [&](int row, int column) {
        float fu = static_cast<float>(row);
        float fv = static_cast<float>(column);
        return Vertex{normal * 0.5f + u * (fu - 0.5f) + v * (fv - 0.5f), normal, {fv, fu}};
    });
}

Mesh cube() {
    MeshBuilder builder;
    // In each call u and v are ordered so that their cross product is the normal given: up x
    // forward is right, forward x up is left.
    addCubeFace(builder, Vector3::right(), Vector3::up(), Vector3::forward());
    addCubeFace(builder, Vector3::left(), Vector3::forward(), Vector3::up());
    addCubeFace(builder, Vector3::up(), Vector3::forward(), Vector3::right());
    addCubeFace(builder, Vector3::down(), Vector3::right(), Vector3::forward());
    addCubeFace(builder, Vector3::forward(), Vector3::right(), Vector3::up());
    addCubeFace(builder, Vector3::back(), Vector3::up(), Vector3::right());
    return builder.build("Cube");
}

Mesh plane() {
    constexpr int Cells = 10;
    MeshBuilder builder;
    // Rows run along z and columns along x, because cross(z, x) is +y. The 11 x 11 vertices lie 1
    // unit apart from -5 to 5 and make 200 triangles.
    builder.addGrid(Cells + 1, Cells + 1, [](int row, int column) {
        Vector3 p{-5.0f + static_cast<float>(column), 0.0f, -5.0f + static_cast<float>(row)};
        return Vertex{p, Vector3::up(), {fraction(column, Cells), fraction(row, Cells)}};
    });
    return builder.build("Plane");
}

Mesh quad() {
    MeshBuilder builder;
    // Rows run along y and columns along x; cross(y, x) is -z, the facing wanted.
    builder.addGrid(2, 2, [](int row, int column) {
        auto x = static_cast<float>(column);
        auto y = static_cast<float>(row);
        return Vertex{{x - 0.5f, y - 0.5f, 0.0f}, Vector3::back(), {x, y}};
    });
    return builder.build("Quad");
}

Mesh sphere() {
    MeshBuilder builder;
    // Rings climb from the bottom pole to the top. The extra column repeats the first one's place
    // with texture x at 1 instead of 0; without it the last segment would run the whole texture
    // backwards.
    builder.addGrid(SphereRings + 1, Around + 1, [](int ring, int segment) {
        Vector3 normal =
            sphereDirection(-90.0f + 180.0f * fraction(ring, SphereRings), fraction(segment, Around));
        return Vertex{normal * Radius, normal, {fraction(segment, Around), fraction(ring, SphereRings)}};
    });
    return builder.build("Sphere");
}

Mesh cylinder() {
    constexpr float HalfHeight = 1.0f;
    MeshBuilder builder;
    builder.addGrid(2, Around + 1, [](int row, int segment) {
        float around = fraction(segment, Around);
        Vector3 normal = aroundY(around, 1.0f, 0.0f);
        float y = row == 0 ? -HalfHeight : HalfHeight;
        return Vertex{normal * Radius + Vector3{0.0f, y, 0.0f}, normal, {around, static_cast<float>(row)}};
    });
    // Ring 0 is the centre and ring 1 the rim. The texture coordinates are the disc seen flat, x
    // and z from -0.5..0.5 shifted to 0..1.
    auto disc = [](float y, float around, int ring) {
        Vector3 p = aroundY(around, Radius * static_cast<float>(ring), y);
        return Vertex{p, {0.0f, y > 0.0f ? 1.0f : -1.0f, 0.0f}, {p.x + 0.5f, p.z + 0.5f}};
    };
    // Rows go outwards and columns around, and cross(x, z) is -y, so this disc faces down.
    builder.addGrid(2, Around + 1, [&](int ring, int segment) {
        return disc(-HalfHeight, fraction(segment, Around), ring);
    });
    // Row and column trade places here to make the top disc face up.
    builder.addGrid(Around + 1, 2,
                    [&](int segment, int ring) { return disc(HalfHeight, fraction(segment, Around), ring); });
    return builder.build("Cylinder");
}

// Two half spheres 1 unit apart with the side of a cylinder between them.
Mesh capsule() {
    constexpr int HalfRings = SphereRings / 2;
    constexpr float HalfHeight = 1.0f;
    MeshBuilder builder;
    // The equator is laid twice, as row 8 at y = -0.5 and row 9 at y = 0.5, and the cells between
    // these rows form the straight side. Rows 0 to 8 cover latitudes -90 to 0, rows 9 to 17 cover
    // 0 to 90.
    builder.addGrid(2 * (HalfRings + 1), Around + 1, [](int row, int segment) {
        bool top = row > HalfRings;
        int ring = top ? row - (HalfRings + 1) : row;
        float latitude = (top ? 0.0f : -90.0f) + 90.0f * fraction(ring, HalfRings);
        Vector3 normal = sphereDirection(latitude, fraction(segment, Around));
        Vector3 p = normal * Radius + Vector3{0.0f, top ? HalfHeight - Radius : Radius - HalfHeight, 0.0f};
        // Texture y follows the height and not the latitude, so the picture is not squeezed on the
        // side: the two equators get 0.25 and 0.75.
        return Vertex{p, normal, {fraction(segment, Around), (p.y + HalfHeight) / (2.0f * HalfHeight)}};
    });
    return builder.build("Capsule");
}

} // namespace

Mesh buildPrimitive(PrimitiveType type) {
    switch (type) {
    case PrimitiveType::Sphere:
        return sphere();
    case PrimitiveType::Capsule:
        return capsule();
    case PrimitiveType::Cylinder:
        return cylinder();
    case PrimitiveType::Cube:
        return cube();
    case PrimitiveType::Plane:
        return plane();
    case PrimitiveType::Quad:
        return quad();
    }
    // Reached just for a value that is none of the enumerators.
    return cube();
}

} // namespace engine
