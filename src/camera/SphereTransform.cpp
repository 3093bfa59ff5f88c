/*
 * Puts the main camera on a sphere around a centre point and turns it to look at that centre. Each
 * late update gathers one set of placement data and passes it to Transformation, which moves the
 * camera only when the data differs from the set applied last. Without external control the data
 * comes from the controller and is copied back into the component's own fields; with it, those
 * same fields are the input, taken as they are or relative to a parent.
 */
#include "camera/SphereTransform.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

#include <cmath>

void SphereTransformController::SetTransformData(engine::Vector3 target, float distance,
                                                 engine::Vector3 angle, engine::Vector3 offset) {
    transformData.target = target;
    transformData.distance = distance;
    transformData.angle = angle;
    transformData.offset = offset;
}

void SphereTransform::start() {
    controller = getComponent<SphereTransformController>();
    externalControl = false;
    UpdateTransform();
}

void SphereTransform::lateUpdate() {
    UpdateTransform();
}

void SphereTransform::UpdateTransform() {
    if (!externalControl) {
        if (controller) {
            Transformation(controller->transformData);
        }
        // Keeps the fields equal to the last applied placement, so switching externalControl on
        // continues from the current view.
        ExternalDataUpdate();
        return;
    }
    if (!parent) {
        Transformation({target, distance, angle, offset});
        return;
    }
    // The angles are kept relative to the parent's facing.
    engine::Vector3 parentAngles = parent->eulerAngles();
    SphereTransformData followed;
    followed.target = parent->position();
    followed.distance = distance;
    // Pitch and yaw are subtracted while roll is added: an angle.y of 270 under a parent yaw of 90
    // gives an azimuth of 180.
    followed.angle = angle + engine::Vector3{-parentAngles.x, -parentAngles.y, parentAngles.z};
    followed.offset = parent->transformVector(offset);
    Transformation(followed);
}

void SphereTransform::Transformation(const SphereTransformData& data) {
    engine::Camera* camera = engine::Camera::main();
    // Data is replaced only when a camera exists, so a placement requested without one is tried
    // again on the next late update.
    if (!camera || !DataChangeCheck(data)) {
        return;
    }
    Data = data;
    engine::Transform* view = camera->transform();
    engine::Vector3 centre = Data.target + Data.offset;
    view->setPosition(SphereSurfacePosition(centre, Data.distance, Data.angle));
    view->lookAt(centre);
    engine::Vector3 facing = view->eulerAngles();
    // The look-at decides pitch and yaw; roll is then set from the data, so it has to come second.
    view->setEulerAngles({facing.x, facing.y, Data.angle.z});
}

// angle.x is the polar angle from straight above, angle.y the azimuth from +x towards +z.
engine::Vector3 SphereTransform::SphereSurfacePosition(engine::Vector3 center, float r,
                                                       engine::Vector3 angle) {
    constexpr float DegreesToRadians = 0.017453292f;
    float theta = angle.x * DegreesToRadians;
    float phi = angle.y * DegreesToRadians;
    // With r = 10, angle.x = 0 gives a point 10 straight above the center, and angle.x = 90 with
    // angle.y = 0 gives one 10 along +x.
    return engine::Vector3{std::cos(phi) * r * std::sin(theta), std::cos(theta) * r,
                           std::sin(phi) * r * std::sin(theta)} +
           center;
}

bool SphereTransform::DataChangeCheck(const SphereTransformData& data) const {
    return !(data.target == Data.target) || !(data.angle == Data.angle) || !(data.offset == Data.offset) ||
           data.distance != Data.distance;
}

void SphereTransform::ExternalDataUpdate() {
    target = Data.target;
    distance = Data.distance;
    angle = Data.angle;
    offset = Data.offset;
}

void SphereTransform::ApplyExternalData() {
    Data = {target, distance, angle, offset};
}

SphereTransformData SphereTransform::FetchData() const {
    return controller ? controller->transformData : SphereTransformData{};
}
