#pragma once

#include "backend/sdl/CameraView.h"
#include "backend/sdl/Clipping.h"
#include "backend/sdl/DepthOrder.h"
#include "backend/sdl/FaceNormals.h"
#include "backend/sdl/GeometryBatch.h"
#include "backend/sdl/Lighting.h"
#include "backend/sdl/TextCache.h"
#include "backend/sdl/TextureCache.h"
#include "engine/ui/UiDrawItem.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {
class MeshRenderer;
class Mesh;
class ParticleSystem;
class Runtime;
} // namespace engine

namespace backend::sdl {

// Draws what a camera sees into its viewport rectangle: every enabled mesh renderer's
// triangles lit by the scene's light, the particles as soft dots facing the camera and the
// world-space canvases' widgets, all sorted back to front and blended (SDL's renderers have no
// depth buffer); then the debug lines over them. Back faces are not drawn (widgets show both
// sides), and everything is cut at the near plane so nothing behind the camera smears.
class ScenePainter {
public:
    ScenePainter(SDL_Renderer* renderer, TextureCache& textures, TextCache& texts);

    void paint(engine::Runtime& runtime, const engine::Camera& camera, int screenWidth, int screenHeight);

    // Of the last paint: source triangles, quads and widgets that were drawn.
    std::size_t drawnShapes() const { return shapes_.size(); }
    void setObserver(GeometryObserver observer) { batch_.setObserver(std::move(observer)); }

private:
    // A triangle, quad or widget as drawn: its run of whole triangles in `vertices_`. Its depth
    // is kept apart, in `depths_`, for the sort.
    struct Shape {
        std::uint32_t firstVertex;
        std::uint32_t vertexCount;
        SDL_Texture* texture;
        SDL_BlendMode blend;
    };

    // The mesh being added: a corner is placed in the camera's space, lit, projected and mapped to
    // the screen only once a face turned to the camera uses it.
    struct MeshPass {
        const engine::Mesh* mesh = nullptr;
        engine::Matrix4x4 modelView;
        engine::Matrix4x4 normalMatrix;
        engine::Color albedo;
        bool smooth = false;
        bool textured = false;
    };

    void addRenderer(const engine::MeshRenderer& renderer);
    void beginMesh(const engine::Mesh& mesh, const engine::Matrix4x4& modelView);
    void finishVertex(std::size_t index);
    void addParticles(engine::Runtime& runtime);
    void addParticleSystem(const engine::ParticleSystem& system);
    void addWorldCanvases();
    // Cuts the polygon to the view; it sorts at `fixedDepth`, or else at the mean depth of what is left.
    void addShape(ClipPolygon& polygon, std::optional<float> fixedDepth, SDL_Texture* texture,
                  SDL_BlendMode blend);
    void addTriangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, float depth,
                     SDL_Texture* texture, SDL_BlendMode blend);
    SDL_Vertex toSdl(const ClipVertex& vertex) const;
    void drawSorted();
    void drawDebugLines();

    SDL_Renderer* renderer_;
    TextureCache& textures_;
    TextCache& texts_;
    GeometryBatch batch_;
    TextureHandle dot_;
    CameraView view_;
    float near_ = 0.0f;
    SceneLight light_;        // in the camera's space
    engine::Vector3 skyward_; // world up, in the camera's space
    // Reused from frame to frame, so a steady scene draws without allocating.
    std::vector<Shape> shapes_;
    std::vector<float> depths_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<SDL_Vertex> sorted_;
    DepthOrder order_;
    FaceNormals faceNormals_;
    MeshPass pass_;
    std::vector<engine::Vector3> meshView_;
    std::vector<std::uint8_t> meshFinished_;
    std::vector<ClipVertex> meshClip_;
    std::vector<SDL_Vertex> meshScreen_; // of the corners in view; the others are cut first
    std::vector<std::uint8_t> meshCodes_;
    std::vector<engine::WorldCanvasItems> canvases_;
};

} // namespace backend::sdl
