#pragma once

#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

// The place of a strike fight.
namespace scenes::strike {

// A square floor of dark and light tiles `halfSize` units from the centre to each edge, so a
// running fighter's speed shows, fenced in by boards with a post at every other tile, and the
// sun. The floor and the fence are solid for the fallen.
void buildArena(float halfSize);

// The main camera at `at` looking at `lookAt`; the scene adds the rig's controller.
engine::GameObject* buildMainCamera(engine::Vector3 at, engine::Vector3 lookAt);

// An empty object at `at` looking at `lookAt`: a viewpoint or a mark on the floor.
engine::Transform* buildMark(const char* name, engine::Vector3 at, engine::Vector3 lookAt);

} // namespace scenes::strike
