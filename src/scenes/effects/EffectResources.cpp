/*
 * Puts together presentation objects in code for scene builders to use: particle effects, the
 * target marker's template, the sound players and the camera shake. An effect is a root carrying
 * an SFXItem, with its sprayers as children that the item lists. The resource store is handed the
 * functions that build the effects, while the other builders put their objects into the scene when
 * called. Controllers get their parts by field assignment, so a builder that adds a part must also
 * wire it.
 */
#include "scenes/effects/EffectResources.h"

#include "engine/audio/AudioSource.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "feedback/EffectCtrl.h"
#include "feedback/MusicCtrl.h"
#include "feedback/ScreenFeedback.h"
#include "scenes/effects/TargetMarker.h"

namespace scenes {
namespace {

using engine::GameObject;
using engine::ParticleSettings;

// A child sprayer facing straight up from its effect's root.
engine::ParticleSystem* sprayer(GameObject& effect, const std::string& name,
                                const ParticleSettings& settings) {
    GameObject* child = GameObject::create(name);
    child->transform()->setParent(effect.transform(), false);
    // The tilt sits on the child, which leaves the root's own rotation free for whoever places the
    // effect.
    child->transform()->setLocalRotation(engine::Quaternion::euler(-90.0f, 0.0f, 0.0f));
    return child->addComponent<engine::ParticleSystem>(settings);
}

GameObject* buildBloodSplash() {
    GameObject* effect = GameObject::create("BloodSplash");
    // With a rate of zero all 40 drops come from the burst, so the spray is one hit and not a
    // stream.
    auto* spray = sprayer(*effect, "Spray",
                          {.duration = 0.1f,
                           .rate = 0.0f,
                           .burst = 40,
                           .lifetime = 0.7f,
                           .speed = 3.0f,
                           .size = 0.09f,
                           .color = {0.8f, 0.02f, 0.02f, 1.0f},
                           .endColor = engine::Color{0.3f, 0.0f, 0.0f, 0.0f},
                           .coneAngle = 70.0f,
                           .gravity = 9.0f});
    // The 180 degree cone sends the mist every way instead of upwards. Settings not named here,
    // gravity among them, keep the defaults of ParticleSettings.
    auto* mist = sprayer(*effect, "Mist",
                         {.duration = 0.1f,
                          .rate = 0.0f,
                          .burst = 12,
                          .lifetime = 0.5f,
                          .speed = 0.8f,
                          .size = 0.25f,
                          .color = {0.9f, 0.1f, 0.1f, 0.6f},
                          .endColor = engine::Color{0.5f, 0.0f, 0.0f, 0.0f},
                          .coneAngle = 180.0f});
    // Both sprayers must be in the list, since the item is given no other link to them; its
    // lifeTime stays at its default here.
    effect->addComponent<SFXItem>()->parList = {spray, mist};
    return effect;
}

GameObject* buildArrows() {
    GameObject* effect = GameObject::create("Arrows");
    // One run gives about 40 x 0.8 = 32 particles, and the last of them fades at 0.8 + 0.9 = 1.7
    // seconds.
    auto* volley = sprayer(*effect, "Volley",
                           {.duration = 0.8f,
                            .rate = 40.0f,
                            .lifetime = 0.9f,
                            .speed = 6.0f,
                            .size = 0.12f,
                            .color = {1.0f, 0.85f, 0.2f, 1.0f},
                            .endColor = engine::Color{1.0f, 0.5f, 0.0f, 0.0f},
                            .coneAngle = 12.0f});
    auto* ring = sprayer(*effect, "Ring",
                         {.duration = 0.1f,
                          .rate = 0.0f,
                          .burst = 30,
                          .lifetime = 0.6f,
                          .speed = 2.5f,
                          .size = 0.1f,
                          .color = {1.0f, 1.0f, 0.7f, 1.0f},
                          .endColor = engine::Color{1.0f, 0.9f, 0.3f, 0.0f},
                          .coneAngle = 180.0f});
    auto* item = effect->addComponent<SFXItem>();
    item->parList = {volley, ring};
    // Longer than the 1.7 seconds the volley needs, so raise it along with the volley's duration
    // or lifetime.
    item->lifeTime = 2.0f;
    return effect;
}

} // namespace

void addEffectResources(engine::ResourceStore& resources) {
    // The path is the key the effect is loaded by; the function is passed, not called, at this
    // point.
    resources.addPrefab("SFX/BloodSplash", engine::Prefab("BloodSplash", buildBloodSplash));
    resources.addPrefab("SFX/Arrows", engine::Prefab("Arrows", buildArrows));
}

GameObject* buildMarkerTemplate() {
    GameObject* templates = GameObject::create("EffectTemplates");
    // The holder is off before the marker goes under it. TargetMarker::start schedules the
    // destruction of its own object, so a template that started would be gone after its lifeTime.
    // The marker's own switch stays on, so a copy under an active parent shows.
    templates->setActive(false);
    return buildTargetMarker(templates->transform());
}

EffectCtrl* buildEffectCtrl() {
    // The explicit type argument picks the template from the header; without it this function
    // would call itself.
    return buildEffectCtrl<EffectCtrl>();
}

SoundPlayers buildSoundPlayers(const std::string& backgroundClip) {
    GameObject* object = GameObject::create("MusicCtrl");
    auto* background = object->addComponent<engine::AudioSource>();
    // The folder is spelt this way in the resource path, so the two must change together.
    background->setClip(engine::Resources::load<engine::AudioClip>("AudioCilp/" + backgroundClip));
    background->setLoop(true);
    background->setVolume(0.5f);
    background->setGroup(engine::AudioGroup::Music); // the player's music volume, not the sounds'
    GameObject* first = GameObject::create("SoundItem");
    // As a child of the controller's object, the pool's first player goes wherever that object
    // goes.
    first->transform()->setParent(object->transform(), false);
    auto* item = first->addComponent<MusicItem>();
    item->audioSource = first->addComponent<engine::AudioSource>();
    // The controller itself is still missing here, so that the template in the header can add the
    // type the game names.
    return {object, item};
}

MusicCtrl* buildMusicCtrl(const std::string& backgroundClip) {
    return buildMusicCtrl<MusicCtrl>(backgroundClip);
}

ShakeCamera* addShakeCamera(GameObject& mainCamera) {
    auto* shake = mainCamera.addComponent<ShakeCamera>();
    shake->setEnabled(false);
    return shake;
}

} // namespace scenes
