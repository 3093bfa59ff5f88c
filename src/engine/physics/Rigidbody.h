#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

// A body that the fixed physics step moves by its velocity, after the fixedUpdate hooks of that
// step. Gravity speeds it up unless `useGravity` is off; a kinematic body is moved only by
// code. Bodies pass through colliders: there is no collision response.
class Rigidbody final : public Component {
public:
    // Units per second.
    Vector3 velocity() const { return velocity_; }
    void setVelocity(Vector3 velocity) { velocity_ = velocity; }
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool use) { useGravity_ = use; }
    bool isKinematic() const { return isKinematic_; }
    void setIsKinematic(bool kinematic) { isKinematic_ = kinematic; }
    // Kilograms. Gravity accelerates every mass alike.
    float mass() const { return mass_; }
    void setMass(float mass) { mass_ = mass; }

    void onEnable() override;
    void onDisable() override;

    // Semi-implicit Euler: the velocity takes the step's gravity, then the position the velocity.
    void integrate(float seconds, Vector3 gravity);

private:
    Vector3 velocity_;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    float mass_ = 1.0f;
};

} // namespace engine
