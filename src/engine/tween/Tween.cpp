/*
 * Turns tween requests into definitions for the runtime's tween system and returns handles that
 * carry only the serial it gives back. Handle calls pass that serial to the system again, so
 * settings chained after a start call apply to a tween that has already been handed over. Targets
 * are recorded by id, which is also what the per-target kill and complete calls pass on.
 */
#include "engine/tween/Tween.h"

#include "engine/Runtime.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenSystem.h"

namespace engine {
namespace {

TweenSystem& system() { return Runtime::current().tweens(); }

TweenHandle startTransformTween(TweenSystem::Kind kind, Transform& target, Vector3 to, float duration) {
    TweenSystem::Definition definition;
    definition.kind = kind;
    definition.target = target.id();
    definition.to = to;
    definition.duration = duration;
    return TweenHandle{system().start(std::move(definition))};
}

} // namespace

TweenHandle& TweenHandle::onComplete(std::function<void()> callback) {
    system().setOnComplete(serial_, std::move(callback));
    return *this;
}

TweenHandle& TweenHandle::setEase(Ease ease) {
    system().setEase(serial_, ease);
    return *this;
}

TweenHandle& TweenHandle::setUnscaled(bool unscaled) {
    system().setUnscaled(serial_, unscaled);
    return *this;
}

void TweenHandle::kill(bool complete) { system().kill(serial_, complete); }

// Serial 0 marks a default-made handle, which is answered here without asking the system.
bool TweenHandle::isActive() const { return serial_ != 0 && system().isActive(serial_); }

namespace tween {

TweenHandle move(Transform& target, Vector3 to, float duration) {
    return startTransformTween(TweenSystem::Kind::Move, target, to, duration);
}

TweenHandle localMove(Transform& target, Vector3 to, float duration) {
    return startTransformTween(TweenSystem::Kind::LocalMove, target, to, duration);
}

TweenHandle scale(Transform& target, Vector3 to, float duration) {
    return startTransformTween(TweenSystem::Kind::Scale, target, to, duration);
}

// One factor for all three axes: 2 becomes {2, 2, 2}.
TweenHandle scale(Transform& target, float to, float duration) { return scale(target, Vector3{to, to, to}, duration); }

TweenHandle detail::fade(Component& target, Fadable& fadable, float to, float duration) {
    TweenSystem::Definition definition;
    definition.kind = TweenSystem::Kind::Fade;
    definition.target = target.id();
    // Kept as a plain pointer beside the target's id; both have to refer to the same object, which
    // the fade template ensures by passing one widget twice.
    definition.fadable = &fadable;
    definition.to = {to, 0.0f, 0.0f};
    definition.duration = duration;
    return TweenHandle{system().start(std::move(definition))};
}

TweenHandle value(Object& owner, float from, float to, float duration, std::function<void(float)> onValue) {
    TweenSystem::Definition definition;
    definition.kind = TweenSystem::Kind::Value;
    definition.target = owner.id();
    // Unlike the other kinds, this one has no property to read a start value from, so the caller
    // gives it. Scalars use only the first component.
    definition.from = {from, 0.0f, 0.0f};
    definition.to = {to, 0.0f, 0.0f};
    definition.duration = duration;
    definition.onValue = std::move(onValue);
    return TweenHandle{system().start(std::move(definition))};
}

int kill(const Object& target, bool complete) { return system().kill(target.id(), complete); }

int complete(const Object& target) { return system().kill(target.id(), true); }

} // namespace tween
} // namespace engine
