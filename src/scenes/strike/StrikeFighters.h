#pragma once

#include "engine/anim/Animator.h"
#include "engine/anim/RagdollUtility.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "strike/Kelvane4/Player.h"

#include <memory>
#include <string>

namespace engine {
class AnimatorController;
} // namespace engine

// The fighters of the strike scenes: figures of the tactics game's shapes, the striker in white
// and blue with a golden arrow on the floor before it, the enemies in red with black masks.
namespace scenes::strike {

// The parts of one fighter's body before its fighter component is added: the root object (what
// moves, turns and falls), the turning body under it with its animator, the hip, and for the
// striker its arrow.
struct FighterBody {
    engine::GameObject* root = nullptr;
    engine::GameObject* entity = nullptr;
    engine::Animator* animator = nullptr;
    engine::RagdollUtility* ragdoll = nullptr;
    engine::Transform* hips = nullptr;
    engine::GameObject* arrow = nullptr; // the striker's only
};

// A body standing at `at` facing `facing`.
FighterBody buildStrikerBody(engine::Vector3 at, engine::Vector3 facing);
FighterBody buildEnemyBody(const std::string& name, engine::Vector3 at, engine::Vector3 facing);

// The state machine of every strike fighter: the tactics fighter's states with the dash-and-kick
// and the run.
std::shared_ptr<const engine::AnimatorController> strikeFighterController();

// The fighter component of a variant on a body, with 0 hit points: one blow decides.
template <class Fighter>
Fighter* addFighter(const FighterBody& body, bool ai, int id) {
    auto* fighter = body.root->template addComponent<Fighter>();
    fighter->id = id;
    fighter->ai = ai;
    fighter->animator = body.animator;
    fighter->ragdollUtility = body.ragdoll;
    fighter->entityGo = body.entity;
    fighter->arrowPoint = body.arrow;
    fighter->hipT = body.hips;
    return fighter;
}

} // namespace scenes::strike
