#pragma once

#include "engine/scene/GameObject.h"
#include "feedback/EffectCtrl.h"
#include "feedback/MusicCtrl.h"

#include <memory>
#include <string>

class ShakeCamera;

namespace engine {
class ResourceStore;
} // namespace engine

// The shared presentation content of the board scenes: the pooled effect templates under "SFX/",
// the target marker, and ready-made sound, effect and shake set-ups for a scene builder.
namespace scenes {

// "SFX/BloodSplash" (a red spray, hit reactions) and "SFX/Arrows" (a rising golden volley).
void addEffectResources(engine::ResourceStore& resources);

// The switched-off template of the target marker, under a holder of its own.
engine::GameObject* buildMarkerTemplate();

// An effect controller whose ArrowGo is a target marker kept, switched off, under a holder of
// its own: every marker played is a fresh copy that removes itself after a second. A game with
// its own kind of effect controller names it.
EffectCtrl* buildEffectCtrl();
template <class Effects> Effects* buildEffectCtrl() {
    auto* effects = engine::GameObject::create("EffectCtrl")->addComponent<Effects>();
    effects->ArrowGo = buildMarkerTemplate();
    return effects;
}

// The sound controller's object with its looping background player on `backgroundClip` of
// "AudioCilp" (none when the folder has no such clip), and the first pool item, the template of
// the pool's further players.
struct SoundPlayers {
    engine::GameObject* object = nullptr;
    MusicItem* firstItem = nullptr;
};
SoundPlayers buildSoundPlayers(const std::string& backgroundClip);

// A sound controller on those players. A game with its own kind of sound controller names it.
MusicCtrl* buildMusicCtrl(const std::string& backgroundClip);
template <class Music> Music* buildMusicCtrl(const std::string& backgroundClip) {
    SoundPlayers players = buildSoundPlayers(backgroundClip);
    auto* music = players.object->addComponent<Music>();
    music->items = {players.firstItem};
    return music;
}

// The main camera's shake, switched off until publicFun starts one.
ShakeCamera* addShakeCamera(engine::GameObject& mainCamera);

} // namespace scenes
