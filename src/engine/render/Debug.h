#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace engine {

struct DebugLine {
    Vector3 from;
    Vector3 to;
    Color color;
};

// Lines for development views, drawn by the backend over the scene. A line lasts `duration`
// seconds of real time (slow motion does not stretch it); 0 draws it in the current frame only.
// A game may hide the development view from its players: hidden lines still come and go on time,
// they are only not drawn.
class Debug {
public:
    static void drawLine(Vector3 from, Vector3 to, Color color = Color::white(), float duration = 0.0f);
    // The lines to draw this frame, oldest first; none while the lines are hidden.
    static std::vector<DebugLine> lines();
    // Shown unless a game hides them.
    static bool linesShown();
    static void setLinesShown(bool shown);
};

} // namespace engine
