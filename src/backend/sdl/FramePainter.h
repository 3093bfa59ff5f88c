#pragma once

#include "backend/sdl/FontCache.h"
#include "backend/sdl/ScenePainter.h"
#include "backend/sdl/TextCache.h"
#include "backend/sdl/TextureCache.h"
#include "backend/sdl/UiPainter.h"
#include "engine/math/Color.h"

#include <filesystem>
#include <vector>

namespace engine {
class Runtime;
}

namespace backend::sdl {

// The sky behind the scene.
inline constexpr engine::Color BackgroundColor{0.16f, 0.2f, 0.26f, 1.0f};

// Draws one whole frame of a runtime with an SDL renderer whose output is the screen's size: the
// scene through the main camera (or else the first camera), then the overlay UI over it. The
// caller presents or reads the picture.
class FramePainter {
public:
    explicit FramePainter(SDL_Renderer* renderer, std::filesystem::path fontFile = DefaultFontFile);

    void paint(engine::Runtime& runtime);

    const TextCache& texts() const { return texts_; }
    const ScenePainter& scene() const { return scene_; }
    // Sees every run of triangles of the scene and the UI as it goes to SDL; the clear and the
    // debug lines are not geometry.
    void setObserver(const GeometryObserver& observer) {
        scene_.setObserver(observer);
        ui_.setObserver(observer);
    }

private:
    SDL_Renderer* renderer_;
    FontCache fonts_;
    TextureCache textures_;
    TextCache texts_;
    ScenePainter scene_;
    UiPainter ui_;
    std::vector<engine::UiDrawItem> overlay_;
};

} // namespace backend::sdl
