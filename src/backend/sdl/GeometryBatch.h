#pragma once

#include <SDL.h>
#include <algorithm>
#include <functional>
#include <span>
#include <vector>

namespace backend::sdl {

// Sees every run of triangles as it goes to SDL (benchmarks replay them with plain SDL calls).
using GeometryObserver = std::function<void(SDL_Texture*, SDL_BlendMode, std::span<const SDL_Vertex>)>;

// Collects triangles and hands runs that share a texture and blending to SDL_RenderGeometry in
// one call each, in the order they were added.
class GeometryBatch {
public:
    explicit GeometryBatch(SDL_Renderer* renderer) : renderer_(renderer) {}

    // `vertices` holds whole triangles. Untextured triangles blend as `blend` says; textured ones
    // blend as their texture does.
    void add(SDL_Texture* texture, SDL_BlendMode blend, std::span<const SDL_Vertex> vertices);
    // Corners bottom-left, top-left, top-right, bottom-right, as two triangles.
    void addQuad(SDL_Texture* texture, SDL_BlendMode blend, const SDL_Vertex (&corners)[4]);
    void flush();
    // Hands whole triangles to SDL at once, after whatever was batched before.
    void submit(SDL_Texture* texture, SDL_BlendMode blend, std::span<const SDL_Vertex> vertices);
    // The same for the triangles whose corners `indices` picks from `vertices`, in that order:
    // sorted shapes go to SDL without being copied into their order first.
    void submit(SDL_Texture* texture, SDL_BlendMode blend, std::span<const SDL_Vertex> vertices,
                std::span<const int> indices);

    void setObserver(GeometryObserver observer) { observer_ = std::move(observer); }

private:
    SDL_Renderer* renderer_;
    std::vector<SDL_Vertex> vertices_;
    SDL_Texture* texture_ = nullptr;
    SDL_BlendMode blend_ = SDL_BLENDMODE_NONE;
    GeometryObserver observer_;
    std::vector<SDL_Vertex> observed_; // the picked corners, for the observer
};

// Rounds half up, as lround would for these non-negative values, at a fraction of its cost.
inline SDL_Color toSdlColor(float r, float g, float b, float a) {
    auto byte = [](float channel) {
        return static_cast<Uint8>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    return {byte(r), byte(g), byte(b), byte(a)};
}

} // namespace backend::sdl
