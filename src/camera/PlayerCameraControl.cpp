// Placeholder definitions: replaced by the real implementation.
#include "camera/PlayerCameraControl.h"

void PlayerCameraControl::awake() {}
void PlayerCameraControl::start() {}
void PlayerCameraControl::update() {}
void PlayerCameraControl::Drag() {}
void PlayerCameraControl::Relese() {}
engine::Routine PlayerCameraControl::RotateInertance(float) { co_return; }
engine::Routine PlayerCameraControl::SnapAngle() { co_return; }
float PlayerCameraControl::FindTargetangleY() { return {}; }
void CameraControlDebugUI::update() {}
