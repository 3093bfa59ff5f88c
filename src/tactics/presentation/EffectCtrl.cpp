// Placeholder definitions: replaced by the real implementation.
#include "tactics/presentation/EffectCtrl.h"

void SFXItem::onEnable() {}
// The co_return is what makes this a coroutine; it finishes as soon as it runs, without waiting or
// deactivating anything.
engine::Routine SFXItem::deactivateLater() { co_return; }
void EffectCtrl::awake() {}
void EffectCtrl::update() {}
void EffectCtrl::PlaySFX(const std::string&, engine::Vector3, engine::Quaternion) {}
void EffectCtrl::PlayArrowSFX(engine::Vector3, engine::Quaternion) {}
