#pragma once

#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/render/Camera.h"

#include <SDL.h>

namespace backend::sdl {

// One frame's view through a camera: exactly the camera's own matrices, mapped onto its pixel
// rectangle, so every drawn point lands where Camera::worldToScreenPoint says it does.
struct CameraView {
    engine::Matrix4x4 worldToCamera;
    engine::Matrix4x4 projection;
    engine::Matrix4x4 worldToClip;
    engine::Rect pixelRect;
    float screenHeight = 0.0f;
    engine::Vector3 right; // the camera's axes in world space
    engine::Vector3 up;

    static CameraView of(const engine::Camera& camera, int screenHeight);

    engine::Vector4 toClip(engine::Vector3 world) const { return worldToClip * engine::Vector4(world, 1.0f); }
    // A clip-space point in front of the camera to SDL's pixels (origin top-left, y down).
    SDL_FPoint toSdl(const engine::Vector4& clip) const {
        float inverseW = 1.0f / clip.w;
        float x = pixelRect.x + (clip.x * inverseW + 1.0f) * 0.5f * pixelRect.width;
        float y = pixelRect.y + (clip.y * inverseW + 1.0f) * 0.5f * pixelRect.height;
        return {x, screenHeight - y};
    }
};

} // namespace backend::sdl
