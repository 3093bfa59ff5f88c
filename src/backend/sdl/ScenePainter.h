#pragma once

#include "backend/sdl/CameraView.h"
#include "backend/sdl/Clipping.h"
#include "backend/sdl/DepthOrder.h"
#include "backend/sdl/FaceNormals.h"
#include "backend/sdl/GeometryBatch.h"
#include "backend/sdl/Lighting.h"
#include "backend/sdl/TextCache.h"
#include "backend/sdl/TextureCache.h"
#include "engine/scene/Object.h"
#include "engine/ui/UiDrawItem.h"

#include <cstdint>
#include <map>
#include <memory>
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
// sides), and everything is cut at the near plane so nothing behind the camera smears. What a
// renderer drew is kept and drawn again while neither the renderer nor the view has changed.
class ScenePainter {
public:
    ScenePainter(SDL_Renderer* renderer, TextureCache& textures, TextCache& texts);

    void paint(engine::Runtime& runtime, const engine::Camera& camera, int screenWidth, int screenHeight);

    // Of the last paint: source triangles, quads and widgets that were drawn.
    std::size_t drawnShapes() const { return frameShapes_.shapes.size(); }
    void setObserver(GeometryObserver observer) { batch_.setObserver(std::move(observer)); }

private:
    // A triangle, quad or widget as drawn: its run of whole triangles in its list's vertices. Its
    // depth is kept apart, for the sort.
    struct Shape {
        std::uint32_t firstVertex;
        std::uint32_t vertexCount;
        SDL_Texture* texture;
        SDL_BlendMode blend;
    };
    struct ShapeList {
        std::vector<Shape> shapes;
        std::vector<float> depths;
        std::vector<SDL_Vertex> vertices;

        void clear();
        void append(const ShapeList& other);
    };
    // What one renderer drew, kept while neither it nor the view changes: a board standing still
    // is not lit and projected again every frame, while what moves every frame costs no copy.
    struct CachedRenderer {
        std::weak_ptr<const engine::Mesh> mesh;
        std::uint64_t meshRevision = 0;
        engine::Matrix4x4 model;
        engine::Color albedo;
        SDL_Texture* texture = nullptr;
        std::uint64_t view = 0;
        std::uint64_t usedInFrame = 0;
        bool kept = false; // whether `shapes` holds what the renderer draws as recorded above
        ShapeList shapes;
    };
    // Everything a drawn shape depends on besides its own renderer.
    struct ViewKey {
        engine::Matrix4x4 worldToCamera;
        engine::Matrix4x4 projection;
        engine::Rect pixelRect;
        float screenHeight = 0.0f;
        engine::Vector3 towardsLight;
        engine::Color lightColor;
        bool operator==(const ViewKey& other) const {
            return worldToCamera.m == other.worldToCamera.m && projection.m == other.projection.m &&
                   pixelRect == other.pixelRect && screenHeight == other.screenHeight &&
                   towardsLight == other.towardsLight && lightColor == other.lightColor;
        }
    };
    // The mesh being added: a corner is placed in the camera's space, lit, projected and mapped to
    // the screen only once a face turned to the camera uses it.
    struct MeshPass {
        const engine::Mesh* mesh = nullptr;
        engine::Matrix4x4 modelView;
        engine::Matrix4x4 viewToModel; // its inverse
        engine::Matrix4x4 normalMatrix;
        engine::Color albedo;
        bool smooth = false;
        bool textured = false;
    };

    void beginView(const engine::Camera& camera, int screenHeight);
    void addRenderer(const engine::MeshRenderer& renderer);
    void drawMesh(const engine::MeshRenderer& renderer, const engine::Matrix4x4& model, SDL_Texture* texture,
                  ShapeList& out);
    void beginMesh(const engine::Mesh& mesh, const engine::Matrix4x4& modelView);
    // Each corner is finished once per mesh: its first face does it.
    void finishVertex(std::size_t index) {
        if (meshFinished_[index] == 0) {
            finishNewVertex(index);
        }
    }
    void finishNewVertex(std::size_t index);
    void addParticles(engine::Runtime& runtime);
    void addParticleSystem(const engine::ParticleSystem& system);
    void addWorldCanvases();
    // Cuts the polygon to the view; it sorts at `fixedDepth`, or else at the mean depth of what is left.
    void addShape(ShapeList& out, ClipPolygon& polygon, std::optional<float> fixedDepth, SDL_Texture* texture,
                  SDL_BlendMode blend) const;
    static void addTriangle(ShapeList& out, const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c,
                            float depth, SDL_Texture* texture, SDL_BlendMode blend);
    SDL_Vertex toSdl(const ClipVertex& vertex) const {
        const engine::Color& c = vertex.color;
        return {view_.toSdl(vertex.position), toSdlColor(c.r, c.g, c.b, c.a), {vertex.uv.x, vertex.uv.y}};
    }
    void drawSorted();
    void drawDebugLines();
    void forgetUnusedRenderers();

    SDL_Renderer* renderer_;
    TextureCache& textures_;
    TextCache& texts_;
    GeometryBatch batch_;
    TextureHandle dot_;
    CameraView view_;
    float near_ = 0.0f;
    SceneLight light_;        // in the camera's space
    engine::Vector3 skyward_; // world up, in the camera's space
    ViewKey viewKey_;
    std::uint64_t viewGeneration_ = 0;
    std::uint64_t frame_ = 0;
    // Reused from frame to frame, so a steady scene draws without allocating.
    ShapeList frameShapes_;
    std::vector<int> sortedCorners_; // indices into frameShapes_.vertices, in drawing order
    DepthOrder order_;
    FaceNormals faceNormals_;
    std::map<engine::ObjectId, CachedRenderer> renderers_;
    MeshPass pass_;
    std::vector<engine::Vector3> meshView_;
    std::vector<std::uint8_t> meshFinished_;
    std::vector<ClipVertex> meshClip_;
    std::vector<SDL_Vertex> meshScreen_; // of the corners in view; the others are cut first
    std::vector<std::uint8_t> meshCodes_;
    std::vector<engine::WorldCanvasItems> canvases_;
};

} // namespace backend::sdl
