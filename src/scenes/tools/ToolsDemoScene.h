#pragma once

#include <string_view>

namespace scenes {

// "ToolsDemo": pinwheels, a ring following the mouse that sets click markers up to a limit, a
// hopping hero whose steps the animation-event router passes on, the frame-rate readout in the
// top-left corner, and buttons that load the other demos. A label lists the keys.
void buildToolsDemoScene();

// The input script a headless run of the demo plays when nothing else drives it.
std::string_view toolsDemoTour();

} // namespace scenes
