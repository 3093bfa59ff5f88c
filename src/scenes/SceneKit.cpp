/*
 * Assembles scene objects from components, each builder adding to a simpler one. Shapes start as a
 * group, gain a mesh and colour, and become solid when a collider is added; UI controls start as a
 * bare widget, gain an image, and then the component that reacts to input. Most builders return
 * the component a caller is likely to adjust, from which the object can be reached. Nothing built
 * is remembered here, so a caller that needs an object later has to keep the pointer.
 */
#include "scenes/SceneKit.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/PressedTint.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace scenes {

engine::GameObject* makeGroup(const std::string& name, engine::Transform* parent, engine::Vector3 localPosition) {
    engine::GameObject* group = engine::GameObject::create(name);
    if (parent) {
        group->transform()->setParent(parent, false);
    }
    // Set after the parent, so the position is taken relative to it; without a parent the object
    // stays at the root.
    group->transform()->setLocalPosition(localPosition);
    return group;
}

engine::GameObject* makeShape(const std::string& name, engine::Transform* parent, const ShapeSpec& design) {
    engine::GameObject* shape = makeGroup(name, parent, design.localPosition);
    shape->transform()->setLocalRotation(design.localRotation);
    shape->transform()->setLocalScale(design.localScale);
    auto* renderer = shape->addComponent<engine::MeshRenderer>();
    renderer->setMesh(engine::Mesh::primitive(design.shape));
    renderer->material().setColor("_Color", design.color);
    return shape;
}

// The collider goes on the same object as the mesh, so it shares the position, rotation and scale
// that makeShape has already set.
engine::GameObject* makeSolidShape(const std::string& name, engine::Transform* parent, const ShapeSpec& design) {
    engine::GameObject* shape = makeShape(name, parent, design);
    switch (design.shape) {
    case engine::PrimitiveType::Sphere:
        shape->addComponent<engine::SphereCollider>();
        break;
    case engine::PrimitiveType::Cylinder:
    case engine::PrimitiveType::Capsule:
        shape->addComponent<engine::CapsuleCollider>()->setRadius(0.5f);
        break;
    case engine::PrimitiveType::Plane: {
        // A slab under the plane's face, so nothing slips through its edges.
        auto* slab = shape->addComponent<engine::BoxCollider>();
        // The slab is 0.2 thick and centred at -0.1, so it spans local heights -0.2 to 0 and its
        // top lies level with the object's origin.
        slab->setCenter({0.0f, -0.1f, 0.0f});
        slab->setSize({10.0f, 0.2f, 10.0f});
        break;
    }
    // Cubes, and primitives without a case of their own, get a box with its default centre and
    // size.
    default:
        shape->addComponent<engine::BoxCollider>();
        break;
    }
    return shape;
}

// Creates two separate root objects but returns only the camera; a caller that wants to change the
// sun has to look it up.
engine::Camera* makeView(engine::Vector3 eye, engine::Vector3 target, float fieldOfView, engine::Vector3 sunAngles) {
    engine::GameObject* view = engine::GameObject::create("Main Camera");
    view->setTag("MainCamera");
    auto* camera = view->addComponent<engine::Camera>();
    camera->setFieldOfView(fieldOfView);
    view->transform()->setPosition(eye);
    // The direction is worked out from where the camera stands, so the eye must be placed first.
    view->transform()->lookAt(target);
    engine::GameObject* sun = engine::GameObject::create("Sun");
    sun->transform()->setEulerAngles(sunAngles);
    sun->addComponent<engine::Light>();
    return camera;
}

engine::GameObject* makeCanvas(const std::string& name) {
    // Created with a RectTransform as its transform, as makeWidget does, because the layout of the
    // widgets below is given by anchors.
    engine::GameObject* canvas = engine::GameObject::createWith<engine::RectTransform>(name);
    canvas->addComponent<engine::Canvas>();
    canvas->addComponent<engine::CanvasScaler>()->referenceResolution = ReferenceResolution;
    return canvas;
}

engine::GameObject* makeWidget(const std::string& name, engine::Transform* parent, const WidgetSpec& placement) {
    engine::GameObject* widget = engine::GameObject::createWith<engine::RectTransform>(name);
    widget->transform()->setParent(parent, false);
    // The cast holds because createWith made this object with a RectTransform as its transform.
    auto* rect = static_cast<engine::RectTransform*>(widget->transform());
    // Size and position are measured against the anchors and pivot, so those are set first.
    rect->setAnchors(placement.anchorMin, placement.anchorMax);
    rect->setPivot(placement.pivot);
    rect->setSizeDelta(placement.size);
    rect->setAnchoredPosition(placement.position);
    return widget;
}

engine::Image* makeImage(const std::string& name, engine::Transform* parent, const WidgetSpec& placement,
                         engine::Color color) {
    auto* image = makeWidget(name, parent, placement)->addComponent<engine::Image>();
    image->setColor(color);
    return image;
}

engine::Text* makeText(const std::string& name, engine::Transform* parent, const WidgetSpec& placement,
                       const std::string& text, int fontSize, engine::Color color) {
    auto* label = makeWidget(name, parent, placement)->addComponent<engine::Text>();
    label->setFontSize(fontSize);
    label->setColor(color);
    label->setAlignment(engine::TextAnchor::MiddleCenter);
    // Text ignores the pointer, so a press on a button's label reaches the button's face behind
    // it.
    label->setRaycastTarget(false);
    label->setText(text);
    return label;
}

engine::Button* makeButton(const std::string& name, engine::Transform* parent, const WidgetSpec& placement,
                           const std::string& label, engine::Color color) {
    engine::Image* face = makeImage(name, parent, placement, color);
    auto* button = face->gameObject()->addComponent<engine::Button>();
    face->gameObject()->addComponent<engine::PressedTint>();
    // The font is 40% of the height in the placement, cut to a whole number: a button 64 high gets
    // size 25. This needs a placement with a fixed height; with vertically stretched anchors,
    // size.y is only the addition to the stretch.
    makeText("Label", face->transform(), stretched(), label,
             static_cast<int>(placement.size.y * 0.4f), engine::Color::white());
    return button;
}

engine::Text* makeTextPanel(const std::string& name, engine::Transform* parent, const WidgetSpec& placement,
                            const std::string& text, int fontSize) {
    const engine::Color panelColor{0.08f, 0.08f, 0.1f, 0.75f};
    engine::Image* panel = makeImage(name, parent, placement, panelColor);
    // With the label already ignoring the pointer, this lets presses pass through the whole panel
    // to what lies behind it.
    panel->setRaycastTarget(false);
    constexpr engine::Vector2 Margin{10.0f, 6.0f};
    // Anchored to the panel's corners and shrunk by twice the margin: in a panel of 300 by 100 the
    // text gets 280 by 88, starting 10 from the left and 6 below the top, which leaves the same
    // margins on the right and at the bottom.
    engine::Text* label =
        makeText("Text", panel->transform(), {BottomLeft, TopRight, TopLeft, {Margin.x, -Margin.y}, Margin * -2.0f}, text, fontSize);
    // Replaces the centring that makeText applies, so the lines start at the top left.
    label->setAlignment(engine::TextAnchor::UpperLeft);
    return label;
}

engine::Slider* makeSlider(const std::string& name, engine::Transform* parent, const WidgetSpec& placement,
                           engine::Color trackColor, engine::Color fillColor) {
    engine::Image* track = makeImage(name, parent, placement, trackColor);
    // The slider sits on the track's object and the fill ignores the pointer, so a press lands on
    // the track whether or not the fill covers that spot.
    auto* slider = track->gameObject()->addComponent<engine::Slider>();
    engine::Image* fill = makeImage("Fill", track->transform(), stretched(), fillColor);
    fill->setRaycastTarget(false);
    // The fill's rectangle covers the whole track at every value; the Filled type is what allows
    // only part of it to be drawn.
    fill->setType(engine::Image::Type::Filled);
    slider->fill = fill;
    return slider;
}

engine::Toggle* makeToggle(const std::string& name, engine::Transform* parent, const WidgetSpec& placement,
                           engine::Color boxColor, engine::Color markColor) {
    engine::Image* box = makeImage(name, parent, placement, boxColor);
    auto* toggle = box->gameObject()->addComponent<engine::Toggle>();
    constexpr float MarkShare = 0.6f; // of the box's size
    // The mark is sized from the placement, so the box needs a fixed size, not a stretched one: a
    // box of 30 by 30 gets a mark of 18 by 18.
    engine::Image* mark = makeImage("Check", box->transform(), centredOn(Middle, placement.size * MarkShare), markColor);
    mark->setRaycastTarget(false);
    toggle->graphic = mark;
    return toggle;
}

} // namespace scenes
