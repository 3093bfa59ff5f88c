#pragma once

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"
#include "scenes/Layout.h"

#include <string>

namespace engine {
class Button;
class Camera;
class GameObject;
class Image;
class Text;
class Slider;
class Toggle;
class Transform;
} // namespace engine

// Small builders that scene code shares: objects of primitive shapes with a coloured material,
// and UI widgets.
namespace scenes {

struct ShapeSpec {
    engine::PrimitiveType shape = engine::PrimitiveType::Cube;
    engine::Vector3 localPosition;
    engine::Vector3 localScale = engine::Vector3::one();
    engine::Quaternion localRotation;
    engine::Color color = engine::Color::white();
};

// An object under `parent` (or at the root) drawn as a primitive with its own material, whose
// colour is "_Color" (what the scenery fader fades; "_BaseColor", when set, takes precedence).
engine::GameObject* makeShape(const std::string& name, engine::Transform* parent, const ShapeSpec& design);

// The same, solid: with the collider of its shape (a plane gets a thin slab under its face, a
// cylinder a capsule), so ragdolls land on it and casts meet it.
engine::GameObject* makeSolidShape(const std::string& name, engine::Transform* parent, const ShapeSpec& design);

// An empty object under `parent` at a local position.
engine::GameObject* makeGroup(const std::string& name, engine::Transform* parent,
                              engine::Vector3 localPosition = engine::Vector3::zero());

// The main camera at `eye` looking at `target`, and a sun shining along `sunAngles` (Euler
// degrees): the view of a demo scene.
engine::Camera* makeView(engine::Vector3 eye, engine::Vector3 target, float fieldOfView, engine::Vector3 sunAngles);

// A screen-space canvas covering the whole screen, laid out in pixels of ReferenceResolution
// (Layout.h) and scaled by one factor to the real screen.
engine::GameObject* makeCanvas(const std::string& name);
// An empty widget (a rectangle transform) under `parent`.
engine::GameObject* makeWidget(const std::string& name, engine::Transform* parent, const WidgetSpec& placement);
// A widget drawn as a coloured rectangle.
engine::Image* makeImage(const std::string& name, engine::Transform* parent, const WidgetSpec& placement,
                         engine::Color color);
// A widget showing a text.
engine::Text* makeText(const std::string& name, engine::Transform* parent, const WidgetSpec& placement,
                       const std::string& text, int fontSize, engine::Color color = engine::Color::white());
// A coloured rectangle with a centred label that can be clicked, darkened while pressed.
engine::Button* makeButton(const std::string& name, engine::Transform* parent, const WidgetSpec& placement,
                           const std::string& label, engine::Color color);
// A dark, translucent panel with a text inside it, kept off its edges: key help on screen.
engine::Text* makeTextPanel(const std::string& name, engine::Transform* parent, const WidgetSpec& placement,
                            const std::string& text, int fontSize);
// A slider: a track of `trackColor` filled from its left end in `fillColor` up to the value,
// pressed or dragged across to set it.
engine::Slider* makeSlider(const std::string& name, engine::Transform* parent, const WidgetSpec& placement,
                           engine::Color trackColor, engine::Color fillColor);
// A check box: a square of `boxColor` showing a centred mark of `markColor` while it is on.
engine::Toggle* makeToggle(const std::string& name, engine::Transform* parent, const WidgetSpec& placement,
                           engine::Color boxColor, engine::Color markColor);

} // namespace scenes
