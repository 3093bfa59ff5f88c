// Placeholder definitions: replaced by the real implementation.
#include "tactics/presentation/ScreenFeedback.h"

void ShakeCamera::onEnable() {}
void ShakeCamera::update() {}
void ShakeCamera::onDisable() {}
void TimeScaler::update() {}
void ObstacleDeal::awake() {}
void ObstacleDeal::update() {}
void FPSCtrl::start() {}
