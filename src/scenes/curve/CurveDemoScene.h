#pragma once

#include <string_view>

namespace scenes {

// "CurveDemo": drag to bend a red Bezier curve (its middle points move apart in mirror image)
// and swing the handles of a yellow path a ball runs along; Space lays fading arrows on the
// curve. A label lists the keys.
void buildCurveDemoScene();

// The input script a headless run of the demo plays when nothing else drives it.
std::string_view curveDemoTour();

} // namespace scenes
