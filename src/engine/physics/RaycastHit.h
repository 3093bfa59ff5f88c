#pragma once

#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"

namespace engine {

class GameObject;
class Transform;

// What a ray or sphere cast met. The accessors read through the collider, so they return null
// (and the layer -1) once the collider has been destroyed.
struct RaycastHit {
    // The contact on the collider's surface, in world space.
    Vector3 point;
    Vector3 normal;
    // How far the ray or the sphere's centre travelled to the contact.
    float distance = 0.0f;
    Ref<Collider> collider;

    GameObject* gameObject() const;
    Transform* transform() const;
    // The top of the hierarchy the collider's object belongs to.
    Transform* root() const;
    int layer() const;
};

} // namespace engine
