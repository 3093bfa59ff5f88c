#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

// Where the camera sits: on a sphere around target + offset, at two angles and a roll.
struct SphereTransformData {
    engine::Vector3 target;
    float distance = 0.0f;
    engine::Vector3 angle;
    engine::Vector3 offset;
};

// Base of camera controllers: the placement the controller wants this frame.
class SphereTransformController : public engine::Component {
public:
    SphereTransformData transformData;

    void SetTransformData(engine::Vector3 target, float distance, engine::Vector3 angle,
                          engine::Vector3 offset);
};

// Places the main camera on the sphere once per frame, after all other per-frame work; follows a
// parent in external mode.
class SphereTransform : public engine::Component {
public:
    engine::Ref<SphereTransformController> controller;
    engine::Vector3 target;
    float distance = 0.0f;
    engine::Vector3 angle;
    engine::Vector3 offset;
    engine::Ref<engine::Transform> parent;
    SphereTransformData Data;
    bool externalControl = false;

    void start() override;
    void lateUpdate() override;

    void UpdateTransform();
    void Transformation(const SphereTransformData& data);
    static engine::Vector3 SphereSurfacePosition(engine::Vector3 center, float r, engine::Vector3 angle);
    bool DataChangeCheck(const SphereTransformData& data) const;
    void DataUpdate(const SphereTransformData& data) { Data = data; }
    void ExternalDataUpdate();
    void ApplyExternalData();
    SphereTransformData FetchData() const;
};
