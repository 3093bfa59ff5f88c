/*
 * Keeps a target in the level's list from start to destruction and turns a hit into a ragdoll and
 * a small shove.
 */
#include "prototypes/throw/Enemy.h"

#include "engine/anim/Animator.h"
#include "engine/anim/RagdollUtility.h"
#include "engine/scene/GameObject.h"
#include "prototypes/throw/GameProcessControl.h"

void Enemy::start() {
    GameProcessControl::Instance()->AddEnemy(this);
    ragdollUtility = getComponent<engine::RagdollUtility>();
    animator = getComponent<engine::Animator>();
}

void Enemy::onDestroy() {
    GameProcessControl::Instance()->RemoveEnemy(this);
}

void Enemy::Die(engine::Vector3 force) {
    // The enemy stays registered until destroyed; this flag is what takes it out of the living.
    Alive = false;
    if (ragdollUtility) {
        ragdollUtility->enableRagdoll();
    }
    transform()->setPosition(transform()->position() + force * 0.1f);
}
