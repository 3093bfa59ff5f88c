#pragma once

#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Ray.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {

// A perspective camera. It looks along its transform's +z with +y up (left-handed) and draws
// into `rect`, a rectangle of the screen in viewport units (0..1 on both axes, origin at the
// bottom-left). Moving the rectangle moves the picture, and with it every projected point; the
// rectangle is not clipped to the screen, so its aspect stays that of its own size.
//
// Screen points are pixels with the origin at the bottom-left and y up; their z is the depth in
// front of the camera along its forward axis, in world units (negative behind the camera, where
// x and y come out mirrored through the centre). The backend draws with exactly
// `projectionMatrix() * worldToCameraMatrix()` mapped onto `pixelRect()`, so these numbers are
// what the player sees.
class Camera final : public Component {
public:
    static constexpr float MinimumFieldOfView = 0.00001f;
    static constexpr float MaximumFieldOfView = 179.0f;

    // The first enabled camera of an active object tagged "MainCamera", or null.
    static Camera* main();
    // Every enabled camera of an active object, in the order they were enabled.
    static std::vector<Camera*> allCameras();

    // Vertical, in degrees; kept within [MinimumFieldOfView, MaximumFieldOfView].
    float fieldOfView() const { return fieldOfView_; }
    void setFieldOfView(float degrees);
    float nearClipPlane() const { return near_; }
    void setNearClipPlane(float distance) { near_ = distance; }
    float farClipPlane() const { return far_; }
    void setFarClipPlane(float distance) { far_ = distance; }
    Rect rect() const { return rect_; }
    void setRect(Rect rect) { rect_ = rect; }

    // The narrowest view kept, as width over height (0, the default, keeps none): on a screen
    // narrower than this the vertical view widens so the view is as wide as it would be at this
    // aspect, and a scene framed for landscape stays whole on a phone held upright.
    float minimumAspect() const { return minimumAspect_; }
    void setMinimumAspect(float aspect) { minimumAspect_ = aspect; }
    // The vertical field of view the projection uses, in degrees: fieldOfView, widened as
    // minimumAspect asks.
    float projectedFieldOfView() const;

    // `rect` in pixels of the current screen.
    Rect pixelRect() const;
    // Width over height of the pixel rectangle.
    float aspect() const;

    // Clip space: x and y from -1 to 1 across the view, z from -1 at the near plane to 1 at the
    // far plane, w = depth.
    Matrix4x4 projectionMatrix() const;
    // World space to the camera's own frame (+z forward, unscaled).
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const;

    Vector3 worldToScreenPoint(Vector3 world) const;
    // (0, 0) at the bottom-left of the camera's rectangle, (1, 1) at its top-right; z is depth.
    Vector3 worldToViewportPoint(Vector3 world) const;
    Vector3 viewportToScreenPoint(Vector3 viewport) const;
    Vector3 screenToViewportPoint(Vector3 screen) const;
    // The ray from the near plane through a screen point (its z is ignored).
    Ray screenPointToRay(Vector3 screen) const;
    Ray viewportPointToRay(Vector3 viewport) const;

    void onEnable() override;
    void onDisable() override;

private:
    float fieldOfView_ = 60.0f;
    float minimumAspect_ = 0.0f;
    float near_ = 0.3f;
    float far_ = 1000.0f;
    Rect rect_{0.0f, 0.0f, 1.0f, 1.0f};
};

} // namespace engine
