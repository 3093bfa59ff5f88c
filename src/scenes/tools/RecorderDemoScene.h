#pragma once

#include <string_view>

namespace scenes {

// "RecorderDemo": bodies bounce in an arena and a hammer swings; R records them, 1 and 2 replay
// the recording at 1x and 2x, and everything comes back to where recording began. A label lists
// the keys.
void buildRecorderDemoScene();

// The input script a headless run of the demo plays when nothing else drives it.
std::string_view recorderDemoTour();

} // namespace scenes
