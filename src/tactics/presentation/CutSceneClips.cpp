// Placeholder definitions: replaced by the real implementation.
#include "tactics/presentation/CutSceneClips.h"

void CameraCloseUp::onGraphStart(const engine::PlayableFrame&) {}
void CameraCloseUp::onGraphStop(const engine::PlayableFrame&) {}
