#include "feedback/EffectCtrl.h"

#include "engine/fx/ParticleSystem.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"

void SFXItem::onEnable() {
    for (const engine::Ref<engine::ParticleSystem>& particles : parList) {
        if (particles) {
            particles->play();
        }
    }
    startRoutine(deactivateLater());
}

// Deactivating the object stops this routine, so a lifetime never outlasts its showing.
engine::Routine SFXItem::deactivateLater() {
    co_await engine::wait(lifeTime);
    gameObject()->setActive(false);
}

void EffectCtrl::awake() {
    instance = this;
}

void EffectCtrl::update() {
    // A debug aid on keyboards, off unless the player turns the debug keys on.
    if (engine::Application::debugKeys() && engine::Input::getKeyDown(engine::KeyCode::B)) {
        PlaySFX("Arrows", {0.0f, 1.0f, 0.0f}, engine::Quaternion::identity());
    }
}

void EffectCtrl::PlaySFX(const std::string& name, engine::Vector3 pos, engine::Quaternion rotation) {
    std::vector<engine::Ref<engine::GameObject>>& pool = sfxPool[name];
    for (const engine::Ref<engine::GameObject>& effect : pool) {
        if (effect && !effect->activeSelf()) {
            // Placed before it wakes: its particles are born where it shows.
            effect->transform()->setPosition(pos);
            effect->transform()->setRotation(rotation);
            effect->setActive(true);
            return;
        }
    }
    const engine::Prefab* prefab = engine::Resources::loadPrefab("SFX/" + name);
    if (!prefab) {
        return;
    }
    engine::GameObject* effect = engine::instantiate(*prefab, pos, rotation, transform());
    effect->setName(name);
    pool.emplace_back(effect);
}

void EffectCtrl::PlayArrowSFX(engine::Vector3 pos, engine::Quaternion rotation) {
    if (ArrowGo) {
        engine::instantiate(*ArrowGo, pos, rotation, transform());
    }
}
