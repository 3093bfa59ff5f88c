#pragma once

#include <cstdint>
#include <optional>

namespace engine {

class Runtime;

// What a platform supplies to run frames: events in, pacing, drawing out. The headless backend
// is the null implementation; the SDL backend opens a window.
class Backend {
public:
    virtual ~Backend() = default;

    // Hands the events that arrived since the last frame to the runtime's input. Returns false
    // once the player has asked to close the game.
    virtual bool pumpEvents(Runtime& runtime) = 0;
    // Real seconds the next frame covers; a paced backend waits here.
    virtual double nextFrameDelta(Runtime& runtime) = 0;
    // Called in the frame's drawing phase.
    virtual void draw(Runtime& runtime) = 0;
    // Called after each whole frame (presenting, screenshots).
    virtual void frameDone(Runtime& runtime) { (void)runtime; }
};

// Runs frames until the game quits, the backend is closed or `maxFrames` frames have run.
// Returns the number of frames run.
std::int64_t runFrameLoop(Runtime& runtime, Backend& backend, std::optional<std::int64_t> maxFrames);

// The pieces of that loop, for a loop the platform drives itself (the browser's, one frame per
// animation frame): the backend draws in the frame's drawing phase once attached, and one frame
// runs per call, counted in `frames`; false once the run is to end.
void attachBackend(Runtime& runtime, Backend& backend);
bool runOneFrame(Runtime& runtime, Backend& backend, std::int64_t& frames);

} // namespace engine
