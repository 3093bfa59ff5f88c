/*
 * Lists lights by enabling and disabling them in the runtime's RenderRegistry, which allLights()
 * reads back; the direction is taken from the transform at each call.
 */
#include "engine/render/Light.h"

#include "engine/Runtime.h"
#include "engine/render/RenderRegistry.h"
#include "engine/scene/Transform.h"

namespace engine {

std::vector<Light*> Light::allLights() {
    return Runtime::current().service<RenderRegistry>().lights();
}

Vector3 Light::direction() const {
    return transform()->forward();
}

void Light::onEnable() {
    Runtime::current().service<RenderRegistry>().add(this);
}

void Light::onDisable() {
    Runtime::current().service<RenderRegistry>().remove(this);
}

} // namespace engine
