/*
 * Looks everything up through the collider at the time of the call, so a miss and a destroyed
 * collider give the same empty answers.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/scene/GameObject.h"

namespace engine {

GameObject* RaycastHit::gameObject() const {
    return collider ? collider->gameObject() : nullptr;
}

Transform* RaycastHit::transform() const {
    return collider ? collider->transform() : nullptr;
}

Transform* RaycastHit::root() const {
    return collider ? collider->transform()->root() : nullptr;
}

int RaycastHit::layer() const {
    // No mask contains -1, whereas 0 would pass for the Default layer.
    return collider ? collider->gameObject()->layer() : -1;
}

} // namespace engine
