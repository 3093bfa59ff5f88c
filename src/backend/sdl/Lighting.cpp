/*
 * Chooses the light for shading and negates its direction, since shading needs the way towards the
 * light.
 */
#include "backend/sdl/Lighting.h"

#include "engine/math/Quaternion.h"
#include "engine/render/Light.h"

namespace backend::sdl {
SceneLight findSceneLight() {
    std::vector<engine::Light*> lights = engine::Light::allLights();
    if (lights.empty()) {
        engine::Vector3 travels = engine::Quaternion::euler(50.0f, -30.0f, 0.0f) * engine::Vector3::forward();
        return {-travels, engine::Color::white()};
    }
    const engine::Light& light = *lights.front();
    // Normalized because shade uses the dot product directly as the cosine of the angle.
    return {-light.direction().normalized(), light.color() * light.intensity()};
}

} // namespace backend::sdl
