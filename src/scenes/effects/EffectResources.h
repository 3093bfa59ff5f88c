#pragma once

#include <memory>
#include <string>

class EffectCtrl;
class MusicCtrl;
class ShakeCamera;

namespace engine {
class GameObject;
class ResourceStore;
} // namespace engine

// The shared presentation content of the board scenes: the pooled effect templates under "SFX/",
// the target marker, and ready-made sound, effect and shake set-ups for a scene builder.
namespace scenes {

// "SFX/BloodSplash" (a red spray, hit reactions) and "SFX/Arrows" (a rising golden volley).
void addEffectResources(engine::ResourceStore& resources);

// An effect controller whose ArrowGo is a target marker kept, switched off, under a holder of
// its own: every marker played is a fresh copy that removes itself after a second.
EffectCtrl* buildEffectCtrl();

// A sound controller: a looping background player on `backgroundClip` of "AudioCilp" (none when
// the folder has no such clip) and one pool item, the template of the pool's further players.
MusicCtrl* buildMusicCtrl(const std::string& backgroundClip);

// The main camera's shake, switched off until publicFun starts one.
ShakeCamera* addShakeCamera(engine::GameObject& mainCamera);

} // namespace scenes
