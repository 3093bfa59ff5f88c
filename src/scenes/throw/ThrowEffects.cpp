/*
 * Builds the particle effects of the throwing level as switched-off templates and hands them to
 * the effect manager. A template is a root object carrying the removal timer, with one child per
 * particle setting, so a single effect can mix several sprays. The timer is set in start, so it
 * counts for a copy that is switched on and never uses up the template.
 */
#include "scenes/throw/ThrowEffects.h"

#include "engine/fx/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "prototypes/throw/EffectManager.h"

namespace scenes::throwing {
namespace {

using engine::Color;
using engine::GameObject;
using engine::ParticleSettings;

// A switched-off template whose particle systems, one per setting, spray along its forward
// axis (or straight up when `upwards`).
GameObject* effect(const std::string& name, float lifeTime, std::initializer_list<ParticleSettings> sprays,
                   bool upwards = false) {
    GameObject* root = GameObject::create(name);
    for (ParticleSettings settings : sprays) {
        // The loop variable is a copy because the elements of an initializer_list are const.
        settings.playOnAwake = true;
        GameObject* spray = GameObject::create(name + "Spray");
        spray->transform()->setParent(root->transform(), false);
        if (upwards) {
            // A pitch of -90 degrees turns the child's +z axis to +y. The root stays unturned, so
            // a copy's own rotation still tilts the spray.
            spray->transform()->setLocalRotation(engine::Quaternion::euler(-90.0f, 0.0f, 0.0f));
        }
        spray->addComponent<engine::ParticleSystem>(settings);
    }
    // Must outlast emission plus particle life, or the last particles vanish early: the smoke
    // emits for 0.3 s and lives 1.0 s, so 1.3 s fits into its 1.4 s.
    root->addComponent<OneShotEffect>()->lifeTime = lifeTime;
    root->setActive(false);
    return root;
}

GameObject* hitBlood() {
    return effect("HitBlood", 1.0f,
                  {{.duration = 0.1f, .rate = 0.0f, .burst = 36, .lifetime = 0.7f, .speed = 3.2f, .size = 0.09f,
                    .color = {0.85f, 0.05f, 0.05f, 1.0f}, .endColor = Color{0.35f, 0.0f, 0.0f, 0.0f},
                    .coneAngle = 55.0f, .gravity = 9.0f},
                   {.duration = 0.1f, .rate = 0.0f, .burst = 14, .lifetime = 0.25f, .speed = 5.0f, .size = 0.06f,
                    .color = {1.0f, 0.95f, 0.8f, 1.0f}, .endColor = Color{1.0f, 0.6f, 0.2f, 0.0f},
                    .coneAngle = 180.0f}});
}

GameObject* hitSpike() {
    return effect("HitSpike", 0.6f,
                  {{.duration = 0.1f, .rate = 0.0f, .burst = 10, .lifetime = 0.3f, .speed = 7.0f, .size = 0.05f,
                    .color = {1.0f, 1.0f, 1.0f, 1.0f}, .endColor = Color{0.8f, 0.8f, 1.0f, 0.0f}, .coneAngle = 20.0f}});
}

GameObject* fireEffect() {
    return effect("FireEffect", 0.6f,
                  {{.duration = 0.1f, .rate = 0.0f, .burst = 26, .lifetime = 0.28f, .speed = 4.5f, .size = 0.1f,
                    .color = {1.0f, 0.85f, 0.3f, 1.0f}, .endColor = Color{1.0f, 0.3f, 0.0f, 0.0f},
                    .coneAngle = 30.0f}});
}

// Smoke trickles instead of bursting: 40 particles a second over 0.3 s give about 12 puffs.
GameObject* gunSmoke() {
    return effect("GunSmoke", 1.4f,
                  {{.duration = 0.3f, .rate = 40.0f, .lifetime = 1.0f, .speed = 0.7f, .size = 0.22f,
                    .color = {0.75f, 0.75f, 0.75f, 0.7f}, .endColor = Color{0.5f, 0.5f, 0.5f, 0.0f},
                    .coneAngle = 30.0f}},
                  true);
}

} // namespace

void OneShotEffect::start() { engine::destroy(gameObject(), lifeTime); }

EffectManager* buildEffectManager() {
    auto* manager = GameObject::create("EffectManager")->addComponent<EffectManager>();
    manager->hitBlood = hitBlood();
    manager->hitSpike = hitSpike();
    manager->fireEffect = fireEffect();
    manager->gunSmoke = gunSmoke();
    return manager;
}

} // namespace scenes::throwing
