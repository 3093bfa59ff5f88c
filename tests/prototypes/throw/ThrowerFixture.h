#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "prototypes/throw/Bullet.h"
#include "prototypes/throw/EffectManager.h"
#include "prototypes/throw/Enemy.h"
#include "prototypes/throw/ThrowBullet_Player.h"
#include "ThrowFixture.h"

#include <memory>

namespace throw_testing {

// The aim of ThrowFixture with a thrower standing at the origin: its throw clip lets go at
// ReleaseTime, its stone template flies at StoneSpeed, and an effect manager has marker templates.
// A target stands far off to the side, out of every throw's way, so the level goes on.
class ThrowerFixture : public ThrowFixture {
protected:
    static constexpr float ReleaseTime = 0.1f;
    static constexpr float StoneSpeed = 10.0f;

    void openThrowingLevel(int bullets, const std::function<void()>& more = {}) {
        openLevel([this, bullets, more] {
            buildEffects();
            buildThrower(bullets);
            bystander = GameObject::create("Bystander")->addComponent<Enemy>();
            bystander->transform()->setPosition({40.0f, 0.0f, 0.0f});
            if (more) {
                more();
            }
        });
    }

    static std::vector<Bullet*> stonesInFlight() {
        std::vector<Bullet*> stones;
        for (GameObject* object : GameObject::findGameObjectsWithTag("Bullet")) {
            stones.push_back(object->getComponent<Bullet>());
        }
        return stones;
    }
    // Copies of the named template among the children of `parent`.
    static int copiesOf(const std::string& name, engine::Transform* parent) {
        int count = 0;
        for (engine::Transform* child : parent->children()) {
            count += child->gameObject()->name() == name + "(Clone)";
        }
        return count;
    }

    // Presses and releases, then lets the throw clip reach its release moment.
    void throwAt(float x, float z) {
        tapGround(x, z);
        step(12);
    }

    ThrowBullet_Player* thrower = nullptr;
    Enemy* bystander = nullptr;
    engine::Animator* animator = nullptr;
    engine::Transform* muzzle = nullptr;

private:
    static std::shared_ptr<const engine::AnimatorController> controller() {
        auto clip = std::make_shared<engine::AnimationClip>("throw", 0.3f);
        clip->addEvent(ReleaseTime, "Fire");
        auto made = std::make_shared<engine::AnimatorController>();
        made->addParameter("horizontal", engine::AnimatorParameterType::Float);
        made->addState({.name = "idle"});
        made->addState({.name = "throw", .clip = clip});
        made->addTransition({.from = "idle", .to = "throw", .conditions = {engine::AnimatorCondition::trigger("fire")}});
        made->addTransition({.from = "throw", .to = "idle", .exitTime = 1.0f});
        return made;
    }

    void buildEffects() {
        auto* effects = GameObject::create("EffectManager")->addComponent<EffectManager>();
        for (auto [slot, name] : {std::pair{&effects->hitBlood, "Hit"}, std::pair{&effects->fireEffect, "Flash"},
                                  std::pair{&effects->gunSmoke, "Smoke"}}) {
            GameObject* effect = GameObject::create(name);
            effect->setActive(false);
            *slot = effect;
        }
    }

    void buildThrower(int bullets) {
        GameObject* body = GameObject::create("Thrower");
        animator = body->addComponent<engine::Animator>();
        animator->setController(controller());
        thrower = body->addComponent<ThrowBullet_Player>();
        thrower->bulletCount = bullets;
        muzzle = GameObject::create("Muzzle")->transform();
        muzzle->setParent(body->transform(), false);
        thrower->muzzle = muzzle;
        thrower->trajectory = trajectory;
        GameObject* stone = GameObject::create("Stone");
        stone->setTag("Bullet");
        stone->addComponent<Bullet>()->speed = StoneSpeed;
        stone->setActive(false);
        thrower->bullet = stone->getComponent<Bullet>();
    }
};

} // namespace throw_testing
