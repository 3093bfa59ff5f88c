/*
 * Helpers that put marks on the board: labels projected from world to screen, tints for a marker's
 * meshes, and the height at which flat marks lie. A label is refitted only when its text changes,
 * while its position is written on each call that finds the point in front of the camera.
 */
#include "tactics/presentation/BoardMarks.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tactics/board/Grid.h"

namespace {

// Screen pixels per layout pixel of the label's canvas.
float canvasScaleOf(const engine::GameObject& label) {
    const engine::Transform* parent = label.transform()->parent();
    return parent ? parent->lossyScale().y : 1.0f;
}

// As wide as the text needs (DejaVu Sans capitals run about 0.68 of the font size), so a short
// label hides little of the board.
void fitWidthToText(engine::GameObject& label, const engine::Text& words) {
    auto* rect = dynamic_cast<engine::RectTransform*>(label.transform());
    if (!rect) {
        return;
    }
    constexpr float Margin = 14.0f;
    // Six characters at font size 20 give 0.68 * 20 * 6 + 14 = 95.6. The height is left as it was.
    const float width =
        0.68f * static_cast<float>(words.fontSize()) * static_cast<float>(words.plainText().size()) + Margin;
    rect->setSizeDelta({width, rect->sizeDelta().y});
}

} // namespace

void placeBoardLabel(engine::GameObject& label, engine::Vector3 world, const std::string& text,
                     engine::Color color, float raise) {
    engine::Camera* camera = engine::Camera::main();
    engine::Vector3 screen = camera ? camera->worldToScreenPoint(world) : engine::Vector3{};
    if (!camera || screen.z <= 0.0f) {
        // This function only hides the label; turning it on again is left to the caller.
        label.setActive(false);
        return;
    }
    // The raise is multiplied by the canvas scale, so 32 at a scale of 1.5 lifts the label by 48
    // screen pixels.
    label.transform()->setPosition({screen.x, screen.y + raise * canvasScaleOf(label), 0.0f});
    if (auto* words = label.getComponentInChildren<engine::Text>()) {
        if (words->text() != text) {
            words->setText(text);
            fitWidthToText(label, *words);
        }
        words->setColor(color);
    }
}

void paintShapes(engine::GameObject& marker, engine::Color color) {
    for (engine::MeshRenderer* renderer : marker.getComponentsInChildren<engine::MeshRenderer>(true)) {
        renderer->material().setColor("_Color", color);
    }
}

engine::Vector3 floorOf(const Grid& cell) {
    constexpr float OnTheFloor = 0.06f;
    return cell.transform()->position() + engine::Vector3{0.0f, OnTheFloor, 0.0f};
}
