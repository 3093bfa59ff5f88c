#include "prototypes/throw/RayCasterManager.h"

#include "engine/Runtime.h"
#include "engine/anim/RagdollUtility.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/time/Clock.h"
#include "prototypes/throw/EffectManager.h"
#include "prototypes/throw/Enemy.h"
#include "prototypes/throw/RayCaster.h"

#include <algorithm>

namespace {

void playHitEffect(engine::Vector3 position, engine::Quaternion rotation) {
    if (EffectManager::Instance) {
        EffectManager::Instance->PlayBulletHitEffect(position, rotation);
    }
}

// What a stone weighs when its blow lands, in kilograms: enough to knock a target off its feet.
constexpr float StoneMass = 5.0f;

// The stone's momentum goes into the limb it struck, at the point it struck.
void pushStruckLimb(Enemy& enemy, engine::Vector3 point, engine::Vector3 displacement) {
    float seconds = engine::Time::deltaTime();
    if (enemy.ragdollUtility && seconds > 0.0f) {
        enemy.ragdollUtility->addImpulseAtPosition(displacement / seconds * StoneMass, point);
    }
}

} // namespace

RayCasterManager* RayCasterManager::Instance() {
    if (!instance) {
        instance = &engine::Runtime::current().service<RayCasterManager>();
    }
    return instance.get();
}

void RayCasterManager::AddRayCaster(RayCaster* caster) {
    rayCasters.emplace_back(caster);
    caster->RayHitEvent.add(this, &RayCasterManager::RayHitHandle);
}

// A destroyed caster leaves the list at once, so the list never holds a caster that has ended.
void RayCasterManager::RemoveRayCaster(RayCaster* caster) {
    std::erase(rayCasters, caster);
}

void RayCasterManager::RayHitHandle(RayCaster* caster, const engine::RaycastHit& hit) {
    if (caster->gameObject()->compareTag("Bullet")) {
        BulletHitHandle(caster, hit);
    }
}

void RayCasterManager::BulletHitHandle(RayCaster* caster, const engine::RaycastHit& hit) {
    std::string name = engine::LayerMask::layerToName(hit.layer());
    if (name == "EnemyRagdoll") {
        Enemy* enemy = hit.root() ? hit.root()->gameObject()->getComponent<Enemy>() : nullptr;
        if (enemy && enemy->Alive) {
            playHitEffect(hit.point, caster->transform()->rotation());
            enemy->Die(caster->Velocity());
            pushStruckLimb(*enemy, hit.point, caster->Velocity());
        }
    } else if (name == "Enviroment") {
        // The spray leaves the surface.
        playHitEffect(hit.point, engine::Quaternion::lookRotation(hit.normal));
        engine::destroy(caster->gameObject());
    }
}
