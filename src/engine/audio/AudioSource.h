#pragma once

#include "engine/audio/AudioOutput.h"
#include "engine/scene/Component.h"

#include <memory>

namespace engine {

// Plays one clip at a time on the runtime's audio output, in a group (effects by default). play() starts the clip from its
// beginning (also when it was already playing or paused); pause() holds the position and
// unPause() continues from it; a clip that does not loop stops by itself at its end, after its
// length of real time (divided by the pitch). Disabling the source, or deactivating its object,
// stops it.
class AudioSource : public Component {
public:
    AudioSource() = default;
    // A copy keeps the clip and settings and is silent.
    AudioSource(const AudioSource& other);

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // Changing the clip stops the one playing.
    void setClip(std::shared_ptr<AudioClip> clip);
    // The source's own volume; what it sounds at is this times its group's volume.
    float volume() const { return settings_.volume; }
    // Clamped to [0, 1].
    void setVolume(float volume);
    AudioGroup group() const { return group_; }
    void setGroup(AudioGroup group);
    float pitch() const { return settings_.pitch; }
    // Clamped to [0, 3]; backwards playback is not supported.
    void setPitch(float pitch);
    bool loop() const { return settings_.loop; }
    void setLoop(bool loop);
    // Off by default; when on, the source plays each time it is enabled.
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool play) { playOnAwake_ = play; }

    void play();
    void stop();
    void pause();
    void unPause();
    // Playing and not paused.
    bool isPlaying() const { return state_ == State::Playing; }
    // Seconds into the clip.
    float time() const { return static_cast<float>(position_); }

    void onEnable() override;
    void onDisable() override;

private:
    friend class AudioSystem;
    enum class State { Stopped, Playing, Paused };

    // Moves on by `realSeconds` of real time.
    void advance(double realSeconds);
    void restartOn(AudioOutput& output) const;
    // The settings as the output hears them, the group's volume applied.
    VoiceSettings heard() const;
    void tellOutput() const;

    std::shared_ptr<AudioClip> clip_;
    VoiceSettings settings_;
    AudioGroup group_ = AudioGroup::Effects;
    bool playOnAwake_ = false;
    State state_ = State::Stopped;
    VoiceId voice_ = 0;
    double position_ = 0.0;
};

} // namespace engine
