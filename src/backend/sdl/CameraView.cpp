/*
 * Copies a camera's matrices, pixel rectangle and axes into one value, which later camera changes
 * do not reach.
 */
#include "backend/sdl/CameraView.h"

#include "engine/scene/Transform.h"

namespace backend::sdl {

CameraView CameraView::of(const engine::Camera& camera, int screenHeight) {
    CameraView view;
    view.worldToCamera = camera.worldToCameraMatrix();
    view.projection = camera.projectionMatrix();
    // toClip puts the point on the right of the product, so worldToCamera applies first.
    view.worldToClip = view.projection * view.worldToCamera;
    view.pixelRect = camera.pixelRect();
    view.screenHeight = static_cast<float>(screenHeight);
    view.right = camera.transform()->right();
    view.up = camera.transform()->up();
    return view;
}

} // namespace backend::sdl
