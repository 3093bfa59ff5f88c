/*
 * Scrolls a texture towards a fixed offset and has the object destroyed after its life span.
 */
#include "prototypes/curve/Arrow.h"

#include "engine/math/Mathf.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/time/Clock.h"

namespace {

constexpr float EndOffset = -2.0f; // texture widths

} // namespace

void Arrow::update() {
    if (!removalScheduled) {
        removalScheduled = true;
        engine::destroy(gameObject(), lifeSpan);
    }
    if (auto* renderer = getComponent<engine::MeshRenderer>()) {
        engine::Material& material = renderer->material();
        // Each frame covers a share of the distance left: at speed 2 and 0.02 s the share is 0.04,
        // so x goes 0, -0.08, -0.1568.
        float x = engine::Mathf::lerp(material.mainTextureOffset().x, EndOffset,
                                      engine::Time::deltaTime() * textureSpeed);
        material.setMainTextureOffset({x, 0.0f});
    }
}
