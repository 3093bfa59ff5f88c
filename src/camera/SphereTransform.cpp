// Placeholder definitions: replaced by the real implementation.
#include "camera/SphereTransform.h"

void SphereTransformController::SetTransformData(engine::Vector3, float, engine::Vector3, engine::Vector3) {}
void SphereTransform::start() {}
void SphereTransform::lateUpdate() {}
void SphereTransform::UpdateTransform() {}
void SphereTransform::Transformation(const SphereTransformData&) {}
engine::Vector3 SphereTransform::SphereSurfacePosition(engine::Vector3, float, engine::Vector3) { return {}; }
bool SphereTransform::DataChangeCheck(const SphereTransformData&) const { return {}; }
void SphereTransform::ExternalDataUpdate() {}
void SphereTransform::ApplyExternalData() {}
SphereTransformData SphereTransform::FetchData() const { return {}; }
