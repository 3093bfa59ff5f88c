/*
 * Turns two standing positions into one impulse handed to the ragdoll.
 */
#include "feedback/KnockOutBlow.h"

#include "engine/anim/RagdollUtility.h"

void aimBlow(engine::RagdollUtility& ragdoll, engine::Vector3 victim, engine::Vector3 attacker,
             float strength, float height) {
    engine::Vector3 away = victim - attacker;
    away.y = 0.0f;
    if (away.sqrMagnitude() < 1e-6f) {
        return;
    }
    away = away.normalized();
    // Stepping back 0.15 against the blow puts the point on the attacker's side.
    const engine::Vector3 point = victim + engine::Vector3::up() * height - away * 0.15f;
    ragdoll.addImpulseAtPosition((away + engine::Vector3::up() * 0.15f).normalized() * strength, point);
}
