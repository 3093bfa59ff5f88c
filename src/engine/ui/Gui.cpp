#include "engine/ui/Gui.h"

#include "engine/platform/Application.h"
#include "engine/ui/UiSystem.h"

#include <vector>

namespace engine {

void Gui::label(const Rect& guiRect, std::string text, const GuiStyle& style) {
    auto height = static_cast<float>(Screen::height());
    float top = height - guiRect.y;
    float bottom = top - guiRect.height;
    UiDrawItem item;
    item.kind = UiDrawItem::Kind::Text;
    item.corners = {Vector2{guiRect.xMin(), bottom}, Vector2{guiRect.xMin(), top},
                    Vector2{guiRect.xMax(), top}, Vector2{guiRect.xMax(), bottom}};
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
