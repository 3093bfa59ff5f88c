#pragma once

namespace engine {
class GameObject;
class ResourceStore;
} // namespace engine

namespace scenes::tactics {

// Registers the fighter templates: "Prefabs/Player" (the user's fighter) and "Prefabs/Enemy" and
// "Enemy" (an enemy with its AI), each a figure with its HP bar, animator and ragdoll.
void addFighterResources(engine::ResourceStore& resources);

// The scene-wide holder of the enemies' AI, for a level scene.
engine::GameObject* buildAiCtrl();

} // namespace scenes::tactics
