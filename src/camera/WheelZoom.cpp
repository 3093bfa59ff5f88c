/*
 * Steps the main camera's field of view once per call, using only the sign of the wheel value.
 */
#include "camera/WheelZoom.h"

#include "engine/render/Camera.h"

void zoomMainCamera(float wheelAxis) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        return;
    }
    float fieldOfView = camera->fieldOfView();
    // The limit is tested before the step, so exactly 100 still widens to 102.
    if (wheelAxis < 0.0f && fieldOfView <= 100.0f) {
        camera->setFieldOfView(fieldOfView + 2.0f);
    } else if (wheelAxis > 0.0f && fieldOfView > 30.0f) {
        camera->setFieldOfView(fieldOfView - 2.0f);
    }
}
