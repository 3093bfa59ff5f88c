#pragma once

namespace engine {

// Anything whose opacity a fade tween can drive: texts, images, canvas groups.
class Fadable {
public:
    virtual ~Fadable() = default;
    virtual float alpha() const = 0;
    virtual void setAlpha(float alpha) = 0;
};

} // namespace engine
