/*
 * Turns what one camera sees into a single list of shapes in screen coordinates, sorts it by depth
 * and sends it to SDL. A paint first fixes the view and the light, which the collecting steps rely
 * on, then gathers meshes, particles and world canvases into the frame's list. Shapes and depths
 * run in parallel by index, and each shape names its own run of vertices. Debug lines come last
 * and lie over everything. A frame number and a view number tell which stored mesh shapes are
 * still in use and which are out of date.
 */
#include "backend/sdl/ScenePainter.h"

#include "engine/render/Debug.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>

namespace backend::sdl {
namespace {

constexpr int DotSize = 32;

// A white dot whose alpha falls off softly towards its rim: the look of every particle.
std::vector<std::uint8_t> softDot() {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(DotSize * DotSize) * 4);
    float radius = DotSize * 0.5f;
    for (int y = 0; y < DotSize; ++y) {
        for (int x = 0; x < DotSize; ++x) {
            float dx = (static_cast<float>(x) + 0.5f - radius) / radius;
            float dy = (static_cast<float>(y) + 0.5f - radius) / radius;
            // The distance from the centre, in radii, taken from 1. Doubled and capped below, it
            // gives full alpha out to half the radius and then a straight fall to the rim. Pixel
            // (28, 16) lies 0.782 out, so its edge is 0.218 and its alpha 0.436 * 255, or 111. The
            // corners lie beyond the rim and clamp to 0.
            float edge = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            std::uint8_t* pixel = &pixels[static_cast<std::size_t>(y * DotSize + x) * 4];
            pixel[0] = pixel[1] = pixel[2] = 255;
            pixel[3] = static_cast<std::uint8_t>(std::lround(std::min(1.0f, edge * 2.0f) * 255.0f));
        }
    }
    return pixels;
}

// The camera's rectangle on the screen, in SDL's pixels; empty when it is off the screen.
SDL_Rect viewportOnScreen(const engine::Rect& pixels, int screenWidth, int screenHeight) {
    auto height = static_cast<float>(screenHeight);
    // The edges are rounded, not the size, so two viewports sharing an edge meet without a gap or
    // overlap. The engine's y runs upwards and SDL's downwards: on a 720 pixel high screen, a
    // rectangle from y 0 to 360 gets top 360 and bottom 720.
    int left = std::max(0, static_cast<int>(std::lround(pixels.xMin())));
    int right = std::min(screenWidth, static_cast<int>(std::lround(pixels.xMax())));
    int top = std::max(0, static_cast<int>(std::lround(height - pixels.yMax())));
    int bottom = std::min(screenHeight, static_cast<int>(std::lround(height - pixels.yMin())));
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

} // namespace

// The renderer and both caches are only referred to, so they must outlive the painter. The dot is
// uploaded once and shared by the particles.
ScenePainter::ScenePainter(SDL_Renderer* renderer, TextureCache& textures, TextCache& texts)
    : renderer_(renderer), textures_(textures), texts_(texts), batch_(renderer) {
    std::vector<std::uint8_t> dot = softDot();
    dot_ = uploadPixels(renderer, DotSize, DotSize, dot.data());
}

void ScenePainter::paint(engine::Runtime& runtime, const engine::Camera& camera, int screenWidth,
                         int screenHeight) {
    SDL_Rect viewport = viewportOnScreen(camera.pixelRect(), screenWidth, screenHeight);
    if (viewport.w == 0 || viewport.h == 0) {
        return;
    }
    // Raised before anything is collected, because renderers are stamped with it and those left
    // with an older number are dropped at the end.
    ++frame_;
    beginView(camera, screenHeight);
    frameShapes_.clear();
    for (const engine::MeshRenderer* renderer : engine::MeshRenderer::allRenderers()) {
        addRenderer(*renderer);
    }
    addParticles(runtime);
    addWorldCanvases();

    // Confines the drawing to the camera's rectangle. It is lifted again below, or whatever is
    // drawn next on this renderer would be cut to it too.
    SDL_RenderSetClipRect(renderer_, &viewport);
    drawSorted();
    drawDebugLines();
    SDL_RenderSetClipRect(renderer_, nullptr);
    forgetUnusedRenderers();
    faceNormals_.endFrame();
}

void ScenePainter::beginView(const engine::Camera& camera, int screenHeight) {
    view_ = CameraView::of(camera, screenHeight);
    near_ = camera.nearClipPlane();
    SceneLight light = findSceneLight();
    light_ = {view_.worldToCamera.multiplyVector(light.towardsLight).normalized(), light.color};
    skyward_ = view_.worldToCamera.multiplyVector(engine::Vector3::up());
    // Uses the light as it is in the world; its direction in the camera's space follows from this
    // and the camera matrix.
    ViewKey key{view_.worldToCamera, view_.projection,   view_.pixelRect,
                view_.screenHeight,  light.towardsLight, light.color};
    // The first view always raises the number, so it is never 0 while shapes are collected. A new
    // cache entry starts with view 0 and thus cannot pass for up to date. Painting two differing
    // cameras in turn raises it every time, and nothing kept is reused.
    if (viewGeneration_ == 0 || !(key == viewKey_)) {
        viewKey_ = key;
        ++viewGeneration_;
    }
}

// Drops the renderers this paint did not stamp, such as destroyed ones or those without a mesh or
// fully transparent, so the map does not grow for ever. One that returns starts afresh.
void ScenePainter::forgetUnusedRenderers() {
    std::erase_if(renderers_, [this](const auto& entry) { return entry.second.usedInFrame != frame_; });
}

void ScenePainter::ShapeList::clear() {
    shapes.clear();
    depths.clear();
    vertices.clear();
}

void ScenePainter::ShapeList::append(const ShapeList& other) {
    // Taken before the vertices are added: it is where the other list's vertex 0 will land. With
    // 300 vertices here, a shape starting at 6 over there starts at 306. The loop changes copies,
    // so a kept list can be appended again next frame.
    auto offset = static_cast<std::uint32_t>(vertices.size());
    for (Shape shape : other.shapes) {
        shape.firstVertex += offset;
        shapes.push_back(shape);
    }
    depths.insert(depths.end(), other.depths.begin(), other.depths.end());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
}

void ScenePainter::addTriangle(ShapeList& out, const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c,
                               float depth, SDL_Texture* texture, SDL_BlendMode blend) {
    // An infinite or NaN depth has no place in the order, so the triangle is left out before any
    // list grows and the lists stay in step.
    if (!std::isfinite(depth)) {
        return;
    }
    out.shapes.push_back({static_cast<std::uint32_t>(out.vertices.size()), 3, texture, blend});
    out.depths.push_back(depth);
    out.vertices.push_back(a);
    out.vertices.push_back(b);
    out.vertices.push_back(c);
}

// Clips the caller's polygon in place, so its vertices and count may differ afterwards. What is
// left becomes a fan around vertex 0: a quad gives 2 triangles and 6 vertices, a five-cornered
// rest 3 triangles and 9.
void ScenePainter::addShape(ShapeList& out, ClipPolygon& polygon, std::optional<float> fixedDepth,
                            SDL_Texture* texture, SDL_BlendMode blend) const {
    if (!clipToView(polygon)) {
        return;
    }
    float depth = 0.0f;
    if (fixedDepth) {
        depth = *fixedDepth;
    } else {
        for (std::size_t i = 0; i < polygon.count; ++i) {
            // The w of a clip position stands for its depth, and only corners that survived the
            // cut count: 2, 4, 4 and 2 give 3.
            depth += polygon.vertices[i].position.w;
        }
        depth /= static_cast<float>(polygon.count);
    }
    if (!std::isfinite(depth)) {
        return;
    }
    auto first = static_cast<std::uint32_t>(out.vertices.size());
    SDL_Vertex hub = toSdl(polygon.vertices[0]);
    SDL_Vertex previous = toSdl(polygon.vertices[1]);
    for (std::size_t i = 2; i < polygon.count; ++i) {
        SDL_Vertex next = toSdl(polygon.vertices[i]);
        out.vertices.push_back(hub);
        out.vertices.push_back(previous);
        out.vertices.push_back(next);
        previous = next;
    }
    out.shapes.push_back({first, static_cast<std::uint32_t>(out.vertices.size()) - first, texture, blend});
    out.depths.push_back(depth);
}

void ScenePainter::drawSorted() {
    const std::vector<std::uint32_t>& order = order_.sort(frameShapes_.depths);
    const std::vector<SDL_Vertex>& vertices = frameShapes_.vertices;
    // No vertex is shared between shapes, so there is exactly one index per vertex and the space
    // suffices.
    sortedCorners_.resize(vertices.size());
    std::size_t filled = 0;
    std::size_t runStart = 0;
    const Shape* run = nullptr;
    // Shapes sharing a texture and blending one after the other go to SDL in one call.
    auto submit = [&] {
        if (run && filled > runStart) {
            batch_.submit(run->texture, run->blend, vertices,
                          std::span<const int>(sortedCorners_).subspan(runStart, filled - runStart));
        }
        runStart = filled;
    };
    for (std::uint32_t index : order) {
        const Shape& shape = frameShapes_.shapes[index];
        // Only neighbours in the sorted order may join. Textures A, A, B, A make three calls,
        // since pulling the last A forward would put it under B. The old run has to go out before
        // `run` moves on, because its texture and blending are read from there.
        if (run && (shape.texture != run->texture || shape.blend != run->blend)) {
            submit();
        }
        run = &shape;
        for (std::uint32_t k = 0; k < shape.vertexCount; ++k) {
            sortedCorners_[filled + k] = static_cast<int>(shape.firstVertex + k);
        }
        filled += shape.vertexCount;
    }
    // Sends the last run, which no change of texture has ended. With no shapes at all it does
    // nothing.
    submit();
}

void ScenePainter::drawDebugLines() {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    for (const engine::DebugLine& line : engine::Debug::lines()) {
        engine::Vector3 from = view_.worldToCamera.multiplyPoint3x4(line.from);
        engine::Vector3 to = view_.worldToCamera.multiplyPoint3x4(line.to);
        if (from.z < near_ && to.z < near_) {
            continue;
        }
        // Only the part in front of the near plane projects sensibly.
        if (from.z < near_) {
            // Exactly one end is in front of the plane here, so the divisor is not zero. With the
            // plane at 0.3 and z going from 0.1 to 1.1, the start moves 0.2 of the way along.
            from = from + (to - from) * ((near_ - from.z) / (to.z - from.z));
        } else if (to.z < near_) {
            to = to + (from - to) * ((near_ - to.z) / (from.z - to.z));
        }
        SDL_FPoint a = view_.toSdl(view_.projection * engine::Vector4(from, 1.0f));
        SDL_FPoint b = view_.toSdl(view_.projection * engine::Vector4(to, 1.0f));
        SDL_Color color = toSdlColor(line.color.r, line.color.g, line.color.b, line.color.a);
        SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
        SDL_RenderDrawLineF(renderer_, a.x, a.y, b.x, b.y);
    }
}

} // namespace backend::sdl
