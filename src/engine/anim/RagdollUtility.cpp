#include "engine/anim/RagdollUtility.h"

#include "engine/anim/Animator.h"
#include "engine/anim/Damper.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float LyingDegrees = 90.0f;
// A body balanced exactly upright would never start to topple: it leans this much at once.
constexpr float StartingLeanDegrees = 5.0f;
// Slower than this, a carried-over velocity does not choose the direction of the fall.
constexpr float SteeringSpeed = 0.1f;

Vector3 horizontal(Vector3 v) {
    return {v.x, 0.0f, v.z};
}

} // namespace

RagdollUtility::RagdollUtility(const RagdollUtility& other)
    : Component(other), settings_(other.settings_), animator_(other.animator_),
      carryOverVelocity_(other.carryOverVelocity_) {}

void RagdollUtility::setAnimator(Animator* animator) {
    animator_ = animator;
}

Animator* RagdollUtility::findAnimator() {
    if (!animator_) {
        animator_ = gameObject()->getComponentInChildren<Animator>(true);
    }
    return animator_.get();
}

void RagdollUtility::enableRagdoll() {
    if (on_) {
        return;
    }
    on_ = true;
    if (Animator* animator = findAnimator()) {
        animator->setEnabled(false);
    }
    Transform* body = transform();
    upright_ = body->rotation();
    lastSetRotation_ = upright_;
    velocity_ = carryOverVelocity_ && tracking_ ? measuredVelocity_ : Vector3::zero();
    Vector3 direction = horizontal(velocity_);
    if (direction.magnitude() < SteeringSpeed) {
        direction = -horizontal(body->forward());
    }
    if (direction.sqrMagnitude() < 1e-8f) {
        direction = Vector3::back();
    }
    // Turning about up × direction tips the top of the body towards `direction`.
    fallAxis_ = Vector3::cross(Vector3::up(), direction.normalized()).normalized();
    angle_ = 0.0f;
    angularSpeed_ = 0.0f;
    grounded_ = body->position().y <= settings_.floorHeight + 1e-4f && velocity_.y <= 0.0f;
}

void RagdollUtility::disableRagdoll() {
    if (!on_) {
        return;
    }
    on_ = false;
    tracking_ = false;
    Transform* body = transform();
    if (body->rotation() == lastSetRotation_) {
        body->setRotation(upright_);
    }
    if (Animator* animator = findAnimator()) {
        animator->setEnabled(true);
    }
}

void RagdollUtility::fixedUpdate() {
    if (!on_) {
        return;
    }
    float deltaTime = Time::deltaTime();
    fall(deltaTime);
    topple(deltaTime);
}

void RagdollUtility::fall(float deltaTime) {
    Transform* body = transform();
    Vector3 position = body->position();
    if (!grounded_) {
        velocity_.y -= settings_.gravity * deltaTime;
    }
    position += velocity_ * deltaTime;
    if (position.y <= settings_.floorHeight) {
        position.y = settings_.floorHeight;
        velocity_.y = 0.0f;
        grounded_ = true;
    }
    if (grounded_) {
        velocity_ -= Damper::damp(horizontal(velocity_), settings_.slideDamping, deltaTime);
    }
    body->setPosition(position);
}

void RagdollUtility::topple(float deltaTime) {
    if (angle_ < LyingDegrees) {
        // A rod tipping about its foot: angular acceleration 3g / 2h × sin(lean).
        float lean = std::max(angle_, StartingLeanDegrees) * Mathf::Deg2Rad;
        float height = std::max(settings_.bodyHeight, 0.1f);
        float acceleration = 1.5f * settings_.gravity / height * std::sin(lean) * Mathf::Rad2Deg;
        angularSpeed_ += acceleration * deltaTime;
        angle_ = std::min(LyingDegrees, angle_ + angularSpeed_ * deltaTime);
    }
    lastSetRotation_ = Quaternion::angleAxis(angle_, fallAxis_) * upright_;
    transform()->setRotation(lastSetRotation_);
}

void RagdollUtility::lateUpdate() {
    if (on_) {
        return;
    }
    Vector3 position = transform()->position();
    float deltaTime = Time::deltaTime();
    if (tracking_ && deltaTime > 0.0f) {
        measuredVelocity_ = (position - lastPosition_) / deltaTime;
    }
    lastPosition_ = position;
    tracking_ = true;
}

} // namespace engine
