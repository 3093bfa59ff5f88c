/*
 * Turns one label request into a text draw item in screen pixels and hands it straight to the
 * current UI system, keeping nothing between calls.
 */
#include "engine/ui/Gui.h"

#include "engine/platform/Application.h"
#include "engine/ui/UiSystem.h"

#include <vector>

namespace engine {

void Gui::label(const Rect& guiRect, std::string text, const GuiStyle& style) {
    auto height = static_cast<float>(Screen::height());
    // Flips from y down to y up: on a screen 600 high, a rectangle at y 10 with height 20 gets top
    // 590 and bottom 570.
    float top = height - guiRect.y;
    float bottom = top - guiRect.height;
    UiDrawItem item;
    item.kind = UiDrawItem::Kind::Text;
    item.corners = {Vector3{guiRect.xMin(), bottom, 0.0f}, Vector3{guiRect.xMin(), top, 0.0f},
                    Vector3{guiRect.xMax(), top, 0.0f}, Vector3{guiRect.xMax(), bottom, 0.0f}};
    item.size = guiRect.size();
    item.color = style.textColor;
    item.fontSize = style.fontSize;
    item.alignment = style.alignment;
    std::vector<TextRun> runs;
    if (!text.empty()) {
        runs.push_back({std::move(text), std::nullopt});
    }
    UiSystem::current().addImmediateLabel(std::move(runs), item);
}

} // namespace engine
