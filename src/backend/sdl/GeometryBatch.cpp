/*
 * Joins consecutive triangles with the same texture and blend mode into one SDL call, keeping the
 * order they were added in. A change of either, or a direct submit, first sends what is queued.
 * Nothing else sends it, so a flush must follow the last add.
 */
#include "backend/sdl/GeometryBatch.h"

namespace backend::sdl {

void GeometryBatch::add(SDL_Texture* texture, SDL_BlendMode blend, std::span<const SDL_Vertex> vertices) {
    // Textured runs are all filed under one blend mode, so differing requests do not split a
    // batch.
    if (texture) {
        blend = SDL_BLENDMODE_BLEND;
    }
    if (!vertices_.empty() && (texture != texture_ || blend != blend_)) {
        flush();
    }
    texture_ = texture;
    blend_ = blend;
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
}

void GeometryBatch::addQuad(SDL_Texture* texture, SDL_BlendMode blend, const SDL_Vertex (&corners)[4]) {
    // The corners must run around the quad's edge: both triangles share the diagonal from 0 to 2.
    const SDL_Vertex triangles[6] = {corners[0], corners[1], corners[2], corners[0], corners[2], corners[3]};
    add(texture, blend, triangles);
}

void GeometryBatch::flush() {
    if (vertices_.empty()) {
        return;
    }
    submit(texture_, blend_, vertices_);
    vertices_.clear();
}

void GeometryBatch::submit(SDL_Texture* texture, SDL_BlendMode blend, std::span<const SDL_Vertex> vertices) {
    // flush() passes the queue itself through here; without this test the two would call each
    // other endlessly.
    if (vertices.data() != vertices_.data()) {
        flush();
    }
    // SDL blends untextured geometry by the renderer's draw mode, but textured geometry by the
    // texture's own.
    if (!texture) {
        SDL_SetRenderDrawBlendMode(renderer_, blend);
    }
    SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
    if (observer_) {
        observer_(texture, blend, vertices);
    }
}

void GeometryBatch::submit(SDL_Texture* texture, SDL_BlendMode blend, std::span<const SDL_Vertex> vertices,
                           std::span<const int> indices) {
    flush();
    if (!texture) {
        SDL_SetRenderDrawBlendMode(renderer_, blend);
    }
    constexpr int Stride = sizeof(SDL_Vertex);
    // front() needs at least one vertex, so callers must not pass an empty span.
    const SDL_Vertex& first = vertices.front();
    SDL_RenderGeometryRaw(renderer_, texture, &first.position.x, Stride, &first.color, Stride, &first.tex_coord.x,
                          Stride, static_cast<int>(vertices.size()), indices.data(), static_cast<int>(indices.size()),
                          sizeof(int));
    // The observer gets plain triangles here too: a quad of 4 vertices and 6 indices reaches it as
    // 6 vertices.
    if (observer_) {
        observed_.clear();
        for (int index : indices) {
            observed_.push_back(vertices[static_cast<std::size_t>(index)]);
        }
        observer_(texture, blend, observed_);
    }
}

} // namespace backend::sdl
