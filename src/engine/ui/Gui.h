#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/ui/TextAnchor.h"

#include <string>

namespace engine {

struct GuiStyle {
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    Color textColor = Color::white();
};

// Immediate-mode drawing for debug readouts: a label exists for the frame it is made in, so
// call it every frame (from an update or late update). Its rectangle is in GUI coordinates as
// immediate-mode GUIs have them: pixels from the screen's top-left corner, y down. Labels are
// drawn above every canvas; they are not traced and take no pointer.
class Gui {
public:
    static void label(const Rect& guiRect, std::string text, const GuiStyle& style = {});
};

} // namespace engine
