#pragma once

#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"
#include "support/RuntimeFixture.h"
#include "tools/recorder/Recorder.h"
#include "tools/recorder/SupportBehavior.h"

#include <string>
#include <vector>

namespace testing_support {

// Moves, turns and grows every child of its object in the physics step: along +x at one unit
// per second, about the vertical at 90 degrees per second, in scale by 0.5 per second.
class Drift : public engine::Component {
public:
    void fixedUpdate() override {
        float dt = engine::Time::deltaTime();
        for (engine::Transform* child : transform()->children()) {
            child->setLocalPosition(child->localPosition() + engine::Vector3{dt, 0.0f, 0.0f});
            child->rotate(engine::Vector3::up(), 90.0f * dt);
            child->setLocalScale(child->localScale() + engine::Vector3::one() * (0.5f * dt));
        }
    }
};

// Roots of drifting children, made before the scene's SupportBehavior so that each physics step
// moves them before it samples them. Frames of 0.02 s hold one physics step each.
class RecorderScene : public RuntimeFixture {
protected:
    static constexpr double Step = 0.02;

    ~RecorderScene() override { Recorder::allRecords.clear(); }

    void build(std::vector<int> childrenPerRoot, bool withSupport = true) {
        loadScene("Recorder", [this, childrenPerRoot, withSupport] {
            for (std::size_t r = 0; r < childrenPerRoot.size(); ++r) {
                engine::GameObject* root = engine::GameObject::create("Root" + std::to_string(r));
                root->transform()->setPosition({0.0f, static_cast<float>(r) * 3.0f, 0.0f});
                drifts.push_back(root->addComponent<Drift>());
                for (int c = 0; c < childrenPerRoot[r]; ++c) {
                    engine::GameObject* child = engine::GameObject::create("Child" + std::to_string(c));
                    child->transform()->setParent(root->transform(), false);
                    child->transform()->setLocalPosition({0.0f, 0.0f, static_cast<float>(c)});
                }
                roots.push_back(root);
            }
            if (withSupport) {
                engine::GameObject::create("SupportBehavior")->addComponent<SupportBehavior>();
            }
        });
        step(1, Step);
    }

    engine::Transform* child(std::size_t root, int index) const { return roots[root]->transform()->getChild(index); }

    std::vector<engine::GameObject*> roots;
    std::vector<Drift*> drifts;
};

} // namespace testing_support
