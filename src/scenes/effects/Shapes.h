#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"

#include <string>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace scenes::effects {

// An object under `parent` drawn as a primitive in one colour ("_Color", so a fader can change it).
engine::GameObject* shape(const std::string& name, engine::Transform* parent, engine::PrimitiveType type,
                          engine::Vector3 localPosition, engine::Vector3 localScale, engine::Color color);

} // namespace scenes::effects
