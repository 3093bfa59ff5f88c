#pragma once

namespace scenes {

// "CameraDemo": a board-sized arena to orbit with the mouse, with the game's sounds, effects,
// camera shake, slow motion, text fade and scenery fader on keys (a label lists them).
void buildCameraDemoScene();

} // namespace scenes
