/*
 * Keeps the playing state of one source and tells the output about each change to it. play()
 * registers the source with the AudioSystem and stop() takes it out, so it is registered just
 * while it is playing or paused, and voice_ names a live voice only then. The position comes from
 * advance(), which the system calls every frame, so a clip's end is found here and not by the
 * output.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Log.h"
#include "engine/platform/Trace.h"
#include "engine/scene/GameObject.h"

#include <cmath>

namespace engine {

// State, voice and position keep their defaults, so the copy cannot control the original's voice.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other), clip_(other.clip_), settings_(other.settings_), group_(other.group_),
      playOnAwake_(other.playOnAwake_) {}

void AudioSource::setClip(std::shared_ptr<AudioClip> clip) {
    if (clip == clip_) {
        return;
    }
    // Stops while clip_ is still the clip that the voice was started with.
    stop();
    clip_ = std::move(clip);
}

void AudioSource::setVolume(float volume) {
    settings_.volume = Mathf::clamp01(volume);
    tellOutput();
}

void AudioSource::setGroup(AudioGroup group) {
    group_ = group;
    tellOutput();
}

void AudioSource::setPitch(float pitch) {
    settings_.pitch = Mathf::clamp(pitch, 0.0f, 3.0f);
    tellOutput();
}

void AudioSource::setLoop(bool loop) {
    settings_.loop = loop;
    tellOutput();
}

void AudioSource::play() {
    if (!clip_) {
        return;
    }
    if (!enabled() || !gameObject()->activeInHierarchy()) {
        Diagnostics::warning("the audio source on \"" + name() + "\" cannot play while it is inactive");
        return;
    }
    AudioSystem& audio = AudioSystem::current();
    // A restart ends the old voice but keeps the registration; a second entry would advance the
    // source twice a frame.
    if (state_ != State::Stopped) {
        audio.output().stop(voice_);
    } else {
        audio.add(*this);
    }
    state_ = State::Playing;
    position_ = 0.0;
    voice_ = audio.newVoice();
    audio.output().start(voice_, clip_, heard(), 0.0f);
    Trace::record("sound_played",
                  {{"object", name()}, {"clip", clip_->name()}, {"volume", settings_.volume}});
}

void AudioSource::stop() {
    if (state_ == State::Stopped) {
        return;
    }
    AudioSystem& audio = AudioSystem::current();
    audio.output().stop(voice_);
    audio.remove(*this);
    state_ = State::Stopped;
    position_ = 0.0;
}

void AudioSource::pause() {
    if (state_ == State::Playing) {
        state_ = State::Paused;
        AudioSystem::current().output().pause(voice_);
    }
}

void AudioSource::unPause() {
    if (state_ == State::Paused) {
        state_ = State::Playing;
        AudioSystem::current().output().resume(voice_);
    }
}

void AudioSource::onEnable() {
    if (playOnAwake_) {
        play();
    }
}

void AudioSource::onDisable() {
    stop();
}

void AudioSource::advance(double realSeconds) {
    if (state_ != State::Playing) {
        return;
    }
    double length = clip_->length();
    // Half a second at pitch 2 moves one second into the clip; at pitch 0 the position stands
    // still and the end is never reached.
    position_ += realSeconds * settings_.pitch;
    if (position_ < length) {
        return;
    }
    // The remainder keeps the overshoot, so 2.3 seconds into a 2-second loop becomes 0.3. An empty
    // clip has no length to divide by and stops even when looping.
    if (settings_.loop && length > 0.0) {
        position_ = std::fmod(position_, length);
    } else {
        stop();
    }
}

VoiceSettings AudioSource::heard() const {
    VoiceSettings settings = settings_;
    // Scales a copy, so the source's own volume survives later group changes.
    settings.volume *= AudioSystem::current().groupVolume(group_);
    return settings;
}

void AudioSource::tellOutput() const {
    if (state_ != State::Stopped) {
        AudioSystem::current().output().change(voice_, heard());
    }
}

void AudioSource::restartOn(AudioOutput& output) const {
    output.start(voice_, clip_, heard(), static_cast<float>(position_));
    // An output can only start a voice sounding, so a paused one is started at its position and
    // then paused.
    if (state_ == State::Paused) {
        output.pause(voice_);
    }
}

} // namespace engine
