#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

#include <algorithm>

namespace backend::sdl {

// The one directional light the scene is shaded by.
struct SceneLight {
    engine::Vector3 towardsLight; // unit length, against the way the light travels
    engine::Color color;          // with the light's intensity applied
};

// The scene's first enabled Light, or a white sun from above and to the left of the default view.
SceneLight findSceneLight();

inline constexpr float AmbientLight = 0.38f;
inline constexpr float DiffuseLight = 0.7f;

// Lambert shading with a floor of ambient light, so faces turned away stay readable. Inline: it
// runs for every corner of every mesh.
inline engine::Color shade(engine::Color albedo, engine::Vector3 unitNormal, const SceneLight& light) {
    float facing = std::max(0.0f, engine::Vector3::dot(unitNormal, light.towardsLight)) * DiffuseLight;
    return {std::min(1.0f, albedo.r * (AmbientLight + facing * light.color.r)),
            std::min(1.0f, albedo.g * (AmbientLight + facing * light.color.g)),
            std::min(1.0f, albedo.b * (AmbientLight + facing * light.color.b)), albedo.a};
}

} // namespace backend::sdl
