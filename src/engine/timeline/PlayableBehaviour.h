#pragma once

namespace engine {

class Object;
class PlayableDirector;

// What a custom clip's hooks are told.
struct PlayableFrame {
    PlayableDirector& director;
    Object* binding;  // the object bound to the clip's track, or null
    double localTime; // seconds since the clip's start
    double duration;  // the clip's length in seconds
};

// The behaviour of a custom clip (a camera close-up, a marker). One is made for every clip each
// time its director starts playing. The hooks come in this order:
//   onGraphStart     when the director starts playing, for every clip of the track;
//   onBehaviourPlay  when the play head enters the clip, and when a paused director resumes inside it;
//   processFrame     every evaluation while the play head is inside the clip;
//   onBehaviourPause when the play head leaves the clip, the director pauses inside it, or the
//                    director stops while inside it;
//   onGraphStop      when the director stops, for every clip, after the pauses of its track
//                    (each track runs its own stop steps, in track order).
class PlayableBehaviour {
public:
    virtual ~PlayableBehaviour() = default;
    virtual void onGraphStart(const PlayableFrame&) {}
    virtual void onBehaviourPlay(const PlayableFrame&) {}
    virtual void processFrame(const PlayableFrame&) {}
    virtual void onBehaviourPause(const PlayableFrame&) {}
    virtual void onGraphStop(const PlayableFrame&) {}
};

} // namespace engine
