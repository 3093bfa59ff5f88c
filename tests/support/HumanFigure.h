#pragma once

#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

#include <string>

namespace testing_support {

// A figure of boxes about 1.8 units tall on the usual joints ("Hips" down, feet on the root's
// origin, facing +z), each part with a box collider on `layer`: what the games' fighters and
// targets are made of, without their looks.
inline engine::Transform* figureJoint(const char* name, engine::Transform* parent, engine::Vector3 at) {
    engine::Transform* joint = engine::GameObject::create(name)->transform();
    joint->setParent(parent, false);
    joint->setLocalPosition(at);
    return joint;
}

inline void figurePart(const char* name, engine::Transform* joint, engine::Vector3 at, engine::Vector3 size, int layer) {
    engine::GameObject* part = engine::GameObject::create(name);
    part->transform()->setParent(joint, false);
    part->transform()->setLocalPosition(at);
    part->transform()->setLocalScale(size);
    part->setLayer(layer);
    part->addComponent<engine::MeshRenderer>()->setMesh(engine::Mesh::primitive(engine::PrimitiveType::Cube));
    part->addComponent<engine::BoxCollider>();
}

inline engine::GameObject* buildHumanFigure(const std::string& name, int layer = 0) {
    using engine::Transform;
    engine::GameObject* root = engine::GameObject::create(name);
    Transform* hips = figureJoint("Hips", figureJoint("Body", root->transform(), {}), {0, 0.92f, 0});
    figurePart("Pelvis", hips, {}, {0.4f, 0.2f, 0.25f}, layer);
    Transform* torso = figureJoint("Torso", hips, {0, 0.1f, 0});
    figurePart("Chest", torso, {0, 0.28f, 0}, {0.46f, 0.56f, 0.27f}, layer);
    figurePart("Skull", figureJoint("Head", torso, {0, 0.56f, 0}), {0, 0.13f, 0}, {0.26f, 0.26f, 0.26f}, layer);
    for (float side : {-1.0f, 1.0f}) {
        bool left = side < 0;
        Transform* arm = figureJoint(left ? "ArmL" : "ArmR", torso, {0.3f * side, 0.5f, 0});
        figurePart("UpperArm", arm, {0, -0.15f, 0}, {0.13f, 0.32f, 0.13f}, layer);
        Transform* forearm = figureJoint(left ? "ForearmL" : "ForearmR", arm, {0, -0.31f, 0});
        figurePart("LowerArm", forearm, {0, -0.15f, 0}, {0.11f, 0.3f, 0.11f}, layer);
        Transform* leg = figureJoint(left ? "LegL" : "LegR", hips, {0.12f * side, -0.05f, 0});
        figurePart("Thigh", leg, {0, -0.22f, 0}, {0.17f, 0.44f, 0.17f}, layer);
        Transform* shin = figureJoint(left ? "ShinL" : "ShinR", leg, {0, -0.44f, 0});
        figurePart("LowerLeg", shin, {0, -0.21f, 0}, {0.14f, 0.42f, 0.14f}, layer);
    }
    return root;
}

// A box collider of `size` centred at `at`: a floor, a wall.
inline engine::BoxCollider* buildSlab(const char* name, engine::Vector3 at, engine::Vector3 size, int layer = 0) {
    engine::GameObject* slab = engine::GameObject::create(name);
    slab->transform()->setPosition(at);
    slab->setLayer(layer);
    auto* box = slab->addComponent<engine::BoxCollider>();
    box->setSize(size);
    return box;
}

} // namespace testing_support
