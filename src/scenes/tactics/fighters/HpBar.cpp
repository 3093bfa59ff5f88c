/*
 * Builds the overhead bar as a small world-space canvas parented to the fighter, so it moves along
 * with it. Sizes are given in canvas pixels and the canvas scale turns them into world units. The
 * returned struct points at the parts that change during play; the backings stay unreferenced.
 */
#include "scenes/tactics/fighters/HpBar.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "scenes/SceneKit.h"

namespace scenes::tactics {
namespace {

// In canvas pixels: at 100 to the unit the bar is 1.1 by 0.18 world units.
constexpr engine::Vector2 BarSize{110.0f, 18.0f};
constexpr float BarHeight = 2.2f; // world units above the feet, clear of the head
constexpr float PixelsPerUnit = 100.0f;

} // namespace

HpBar buildHpBar(engine::GameObject& fighter, engine::Color fillColor) {
    engine::GameObject* canvas = makeCanvas("HpRoot");
    canvas->getComponent<engine::Canvas>()->setRenderMode(engine::Canvas::RenderMode::WorldSpace);
    auto* rect = static_cast<engine::RectTransform*>(canvas->transform());
    // False keeps the local values instead of the world pose; position and scale are then set
    // relative to the fighter.
    rect->setParent(fighter.transform(), false);
    rect->setSizeDelta(BarSize);
    rect->setLocalPosition({0.0f, BarHeight, 0.0f});
    rect->setLocalScale(engine::Vector3::one() * (1.0f / PixelsPerUnit));

    WidgetSpec whole = centredOn(Middle, BarSize);
    // 106 by 14 pixels, which leaves a 2-pixel dark rim on each side.
    WidgetSpec inner = centredOn(Middle, BarSize - engine::Vector2{4.0f, 4.0f});
    makeImage("HpBack", rect, whole, {0.08f, 0.08f, 0.1f, 0.85f})->setRaycastTarget(false);
    engine::Image* fill = makeImage("HpFill", rect, inner, fillColor);
    // Filled lets the fill amount cut the image, so the bar shortens without resizing.
    fill->setType(engine::Image::Type::Filled);
    fill->setRaycastTarget(false);
    // Both on a dark backing of their own, so they read over any floor or figure.
    const engine::Color backing{0.08f, 0.08f, 0.1f, 0.7f};
    engine::Image* number = makeImage("HpNumber", rect, pinned(Right, Left, {4, 0}, {40, 22}), backing);
    number->setRaycastTarget(false);
    engine::Text* text = makeText("HpText", number->transform(), stretched(), "0", 17, engine::Color::white());
    engine::Image* tag = makeImage("NameTag", rect, pinned(Top, Bottom, {0, 3}, {96, 20}), backing);
    tag->setRaycastTarget(false);
    engine::Text* name = makeText("NameText", tag->transform(), stretched(), "", 14, engine::Color::white());
    return {rect, fill, text, name};
}

} // namespace scenes::tactics
