#pragma once

#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <memory>

namespace engine {

// One sounding clip of one audio source; ids are never reused within a run.
using VoiceId = std::uint64_t;

// What a source plays: its volume is scaled by its group's volume, so the player can set the
// music and the other sounds apart.
enum class AudioGroup { Effects, Music };

struct VoiceSettings {
    float volume = 1.0f; // 0 to 1
    float pitch = 1.0f;  // playback rate: 2 plays twice as fast, an octave up
    bool loop = false;
};

// Where sound goes: the engine tells the output what to play and keeps the playing state
// itself, so an output only renders and never reports back. A backend supplies a real one
// (AudioSystem::setOutput); the default is silent.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // Starts `clip` `offsetSeconds` into it.
    virtual void start(VoiceId voice, const std::shared_ptr<const AudioClip>& clip,
                       const VoiceSettings& settings, float offsetSeconds) = 0;
    virtual void change(VoiceId voice, const VoiceSettings& settings) = 0;
    virtual void pause(VoiceId voice) = 0;
    virtual void resume(VoiceId voice) = 0;
    // Also sent when a voice that does not loop has played to its end.
    virtual void stop(VoiceId voice) = 0;
};

// Plays nothing; the engine's playing state stays exact all the same.
class NullAudioOutput final : public AudioOutput {
public:
    void start(VoiceId, const std::shared_ptr<const AudioClip>&, const VoiceSettings&, float) override {}
    void change(VoiceId, const VoiceSettings&) override {}
    void pause(VoiceId) override {}
    void resume(VoiceId) override {}
    void stop(VoiceId) override {}
};

} // namespace engine
