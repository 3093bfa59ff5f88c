#pragma once

#include <SDL.h>

namespace backend::sdl {

// How long `renderer` takes to draw, present and finish a picture like a frame of the game at
// width x height: a board of large quads, a few thousand small triangles and some blended labels.
// The median of a few frames, in milliseconds. Everything is drawn in `color`, so the window
// shows only that colour while it is tried.
double timeTrialPicture(SDL_Renderer* renderer, int width, int height, SDL_Color color);

} // namespace backend::sdl
