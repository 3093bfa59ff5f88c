/*
 * Puts a copy of an effect template at a given pose and switches it on, with one helper doing the
 * work for the public calls.
 */
#include "prototypes/throw/EffectManager.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"

namespace {

// An unset template is skipped silently; activating the copy lets the template itself stay
// inactive.
void spawn(const engine::Ref<engine::GameObject>& effect, engine::Vector3 position, engine::Quaternion rotation,
           engine::Transform* parent = nullptr) {
    if (effect) {
        engine::instantiate(*effect, position, rotation, parent)->setActive(true);
    }
}

} // namespace

// The first manager of a scene wins; a later one stays unused.
void EffectManager::awake() {
    if (!Instance) {
        Instance = this;
    }
}

void EffectManager::PlayBulletHitEffect(engine::Vector3 position, engine::Quaternion rotation) {
    spawn(hitBlood, position, rotation);
}

// `trans` is also passed as the parent, so the effect moves with it, unlike the hit effect, which
// gets no parent.
void EffectManager::PlayFireEffect(engine::Transform* trans) {
    spawn(fireEffect, trans->position(), trans->rotation(), trans);
}

void EffectManager::PlayGunSmokeEffet(engine::Transform* follower) {
    spawn(gunSmoke, follower->position(), follower->rotation(), follower);
}
