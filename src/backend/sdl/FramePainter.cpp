/*
 * Clears the target, paints the scene if there is a camera, then paints the UI over it. Both
 * painters share the texture and text caches, whose frame ends only after both have drawn.
 */
#include "backend/sdl/FramePainter.h"

#include "engine/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiSystem.h"

namespace backend::sdl {
namespace {

// Returns null when there is no camera at all; paint then clears to black and skips the scene.
engine::Camera* viewingCamera() {
    if (engine::Camera* main = engine::Camera::main()) {
        return main;
    }
    std::vector<engine::Camera*> cameras = engine::Camera::allCameras();
    return cameras.empty() ? nullptr : cameras.front();
}

} // namespace

// Members are built in declaration order: the fonts must precede the texts, and both caches must
// precede the painters that receive them.
FramePainter::FramePainter(SDL_Renderer* renderer, std::filesystem::path fontFile)
    : renderer_(renderer), fonts_(std::move(fontFile)), textures_(renderer), texts_(renderer, fonts_),
      scene_(renderer, textures_, texts_), ui_(renderer, textures_, texts_) {}

void FramePainter::paint(engine::Runtime& runtime) {
    int width = runtime.application().screenWidth;
    int height = runtime.application().screenHeight;
    engine::Camera* camera = viewingCamera();
    SDL_Color sky = camera ? toSdlColor(BackgroundColor.r, BackgroundColor.g, BackgroundColor.b, 1.0f)
                           : SDL_Color{0, 0, 0, 255};
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, sky.r, sky.g, sky.b, sky.a);
    SDL_RenderClear(renderer_);
    if (camera) {
        scene_.paint(runtime, *camera, width, height);
    }
    // The list is a member, so its storage can be reused from frame to frame.
    engine::UiSystem::current().buildDrawList(overlay_);
    ui_.paint(overlay_, height);
    textures_.endFrame();
    texts_.endFrame();
}

} // namespace backend::sdl
