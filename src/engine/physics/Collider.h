#pragma once

#include "engine/physics/ShapeCast.h"
#include "engine/scene/Component.h"

#include <optional>

namespace engine {

// The shape of an object for ray and sphere casts, placed by the object's transform (position,
// rotation and lossy scale). Only colliders of active objects that are enabled take part.
// Triggers are cast against like any other collider; nothing here raises trigger events.
class Collider : public Component {
public:
    bool isTrigger() const { return isTrigger_; }
    void setIsTrigger(bool trigger) { isTrigger_ = trigger; }

    // Where the sweep first touches this collider, ignoring layers and enabled state.
    virtual std::optional<shapecast::Contact> cast(const shapecast::Sweep& sweep) const = 0;
    // A sphere around the whole collider, cheap to compute, for rejecting sweeps that pass by.
    virtual shapecast::SphereShape bounds() const = 0;

    void onEnable() override;
    void onDisable() override;

protected:
    Vector3 worldCenter(Vector3 localCenter) const;
    // The size of the object's local unit axes in the world: its lossy scale without the signs.
    Vector3 worldScale() const;

private:
    bool isTrigger_ = false;
};

} // namespace engine
