/*
 * Makes a primitive in one colour, placed in its parent's space, so that small models such as the
 * target marker can be put together from a few calls.
 */
#include "scenes/effects/Shapes.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace scenes::effects {

engine::GameObject* shape(const std::string& name, engine::Transform* parent, engine::PrimitiveType type,
                          engine::Vector3 localPosition, engine::Vector3 localScale, engine::Color color) {
    engine::GameObject* object = engine::GameObject::create(name);
    object->transform()->setParent(parent, false);
    object->transform()->setLocalPosition(localPosition);
    object->transform()->setLocalScale(localScale);
    auto* renderer = object->addComponent<engine::MeshRenderer>();
    renderer->setMesh(engine::Mesh::primitive(type));
    // Each shape has a material of its own, so fading one leaves its neighbours' colour alone.
    engine::Material material(name);
    material.setColor("_Color", color);
    renderer->setMaterial(material);
    return object;
}

} // namespace scenes::effects
