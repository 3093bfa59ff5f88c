#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {

// A directional light: parallel rays along its transform's forward axis, as from the sun.
class Light final : public Component {
public:
    // Every enabled light of an active object, in the order they were enabled.
    static std::vector<Light*> allLights();

    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    float intensity() const { return intensity_; }
    void setIntensity(float intensity) { intensity_ = intensity; }
    // The way the light travels, in world space.
    Vector3 direction() const;

    void onEnable() override;
    void onDisable() override;

private:
    Color color_ = Color::white();
    float intensity_ = 1.0f;
};

} // namespace engine
