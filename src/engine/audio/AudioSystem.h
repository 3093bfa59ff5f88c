#pragma once

#include "engine/audio/AudioOutput.h"
#include "engine/scene/Object.h"

#include <array>
#include <memory>
#include <vector>

namespace engine {

class AudioSource;

// The runtime's sounding audio sources and the output they play on. At the start of every frame
// each playing source moves on by the real time that has passed (times its pitch): sound is not
// slowed by the time scale. A source that does not loop stops once it reaches its clip's end.
class AudioSystem {
public:
    AudioSystem();

    static AudioSystem& current();

    // Null puts back the silent output. Sources already sounding continue on the new output.
    void setOutput(std::unique_ptr<AudioOutput> output);
    AudioOutput& output() { return *output_; }
    VoiceId newVoice() { return ++lastVoice_; }

    // 0 to 1, 1 at first; a change reaches the sources already sounding.
    float groupVolume(AudioGroup group) const { return groupVolumes_[static_cast<std::size_t>(group)]; }
    void setGroupVolume(AudioGroup group, float volume);

    void add(AudioSource& source);
    void remove(AudioSource& source);

private:
    void advanceAll();

    std::unique_ptr<AudioOutput> output_;
    std::vector<Ref<AudioSource>> sources_;
    bool hasGaps_ = false;
    double lastRealtime_ = 0.0;
    VoiceId lastVoice_ = 0;
    std::array<float, 2> groupVolumes_{1.0f, 1.0f};
};

} // namespace engine
