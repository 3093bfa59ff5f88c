#pragma once

#include "engine/scene/Prefab.h"

#include <string>

namespace engine {
class GameObject;
} // namespace engine

class CursorManager;

namespace scenes::toolsDemo {

// A camera looking down at a ground the cursor's ray can hit, and a light.
void buildGround();
// A pinwheel on a post at `x` along the back of the ground, turning at `spinRate` degrees a second.
engine::GameObject* buildPinwheel(const std::string& name, float x, float spinRate);
// The cursor ring that follows the mouse over the ground and sets click markers.
CursorManager* buildCursor();
// "Hero": a figure hopping in a loop whose clip calls the animation-event handler with "step"
// as each foot lands.
engine::GameObject* buildHero();

// A pin that spins, pulses, then shrinks away.
engine::Prefab clickMarkerTemplate();
// Sparks flying out of a click, each removing itself; their holder goes once they have gone.
engine::Prefab clickBurstTemplate();

} // namespace scenes::toolsDemo
