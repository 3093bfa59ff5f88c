/*
 * Converts points and rays between world, viewport and screen space, and lists the camera in the
 * runtime's render registry from enable to disable. The matrices are rebuilt from the transform,
 * the lens settings and the screen size on each call, so there is no cached state to refresh. Both
 * directions use the same projection matrix and pixel rectangle, which keeps picking in line with
 * what is projected.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/Runtime.h"
#include "engine/platform/Application.h"
#include "engine/render/RenderRegistry.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

RenderRegistry& registry() {
    return Runtime::current().service<RenderRegistry>();
}

} // namespace

Camera* Camera::main() {
    return registry().mainCamera();
}

std::vector<Camera*> Camera::allCameras() {
    return registry().cameras();
}

void Camera::onEnable() {
    registry().add(this);
}

void Camera::onDisable() {
    registry().remove(this);
}

void Camera::setFieldOfView(float degrees) {
    fieldOfView_ = Mathf::clamp(degrees, MinimumFieldOfView, MaximumFieldOfView);
}

Rect Camera::pixelRect() const {
    auto width = static_cast<float>(Screen::width());
    auto height = static_cast<float>(Screen::height());
    // rect_ is in fractions of the screen: a width of 0.5 on a 1280 pixel wide screen gives 640
    // pixels.
    return {rect_.x * width, rect_.y * height, rect_.width * width, rect_.height * height};
}

float Camera::aspect() const {
    Rect pixels = pixelRect();
    return pixels.width / pixels.height;
}

float Camera::projectedFieldOfView() const {
    float current = aspect();
    // Written as !(current > 0) so that the NaN from an empty rectangle, 0 / 0, also falls back to
    // the plain field of view.
    if (minimumAspect_ <= 0.0f || !(current > 0.0f) || current >= minimumAspect_) {
        return fieldOfView_;
    }
    // Widens the vertical angle so that the horizontal view stays as wide as at the minimum
    // aspect. With 60 degrees, a minimum of 16:9 and a 4:3 view: tan 30 is 0.577, times 1.333
    // gives 0.770, about 75.2 degrees before the clamp.
    float halfHeight = std::tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad) * minimumAspect_ / current;
    return Mathf::clamp(2.0f * std::atan(halfHeight) * Mathf::Rad2Deg, MinimumFieldOfView, MaximumFieldOfView);
}

Matrix4x4 Camera::projectionMatrix() const {
    return Matrix4x4::perspective(projectedFieldOfView(), aspect(), near_, far_);
}

Matrix4x4 Camera::cameraToWorldMatrix() const {
    // Unit scale on purpose: a scaled transform must not stretch the view.
    return Matrix4x4::TRS(transform()->position(), transform()->rotation(), Vector3::one());
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    // The inverse of rotate-then-move: first subtract the position, then undo the rotation.
    Matrix4x4 toCameraRotation = Matrix4x4::rotate(Quaternion::inverse(transform()->rotation()));
    return toCameraRotation * Matrix4x4::translate(-transform()->position());
}

Vector3 Camera::worldToViewportPoint(Vector3 world) const {
    Vector3 view = worldToCameraMatrix().multiplyPoint3x4(world);
    // The homogeneous divide by w = depth; a point in the camera's own plane has no direction
    // to divide by and keeps its undivided clip position.
    Vector3 ndc = projectionMatrix().multiplyPoint(view);
    // x and y go from -1..1 to 0..1, so the centre is 0.5. z is the depth along the view axis in
    // world units, not the projected depth.
    return {(ndc.x + 1.0f) * 0.5f, (ndc.y + 1.0f) * 0.5f, view.z};
}

Vector3 Camera::viewportToScreenPoint(Vector3 viewport) const {
    Rect pixels = pixelRect();
    return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

Vector3 Camera::screenToViewportPoint(Vector3 screen) const {
    Rect pixels = pixelRect();
    return {(screen.x - pixels.x) / pixels.width, (screen.y - pixels.y) / pixels.height, screen.z};
}

Vector3 Camera::worldToScreenPoint(Vector3 world) const {
    return viewportToScreenPoint(worldToViewportPoint(world));
}

Ray Camera::viewportPointToRay(Vector3 viewport) const {
    // Undo the projection's scale of x and y at depth 1, so the ray and the projection agree.
    Matrix4x4 projection = projectionMatrix();
    // The centre, 0.5, maps to 0 and so to the straight forward direction; the viewport's z is not
    // used.
    Vector3 atDepthOne{(viewport.x * 2.0f - 1.0f) / projection(0, 0),
                       (viewport.y * 2.0f - 1.0f) / projection(1, 1), 1.0f};
    Quaternion rotation = transform()->rotation();
    // The ray starts on the near plane, since scaling a point at depth 1 by near_ puts it at that
    // depth.
    return Ray(transform()->position() + rotation * (atDepthOne * near_), rotation * atDepthOne);
}

Ray Camera::screenPointToRay(Vector3 screen) const {
    return viewportPointToRay(screenToViewportPoint(screen));
}

} // namespace engine
