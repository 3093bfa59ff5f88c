/*
 * Moves the sounding sources on once per frame by real time, and passes a new output or group
 * volume on to them. Sources register themselves in play() and leave in stop(), which can happen
 * in the middle of the frame's walk when a clip ends. Removal therefore only empties an entry, and
 * the gaps are closed after the walk.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/Runtime.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Mathf.h"
#include "engine/time/Clock.h"

#include <algorithm>

namespace engine {

AudioSystem::AudioSystem()
    : output_(std::make_unique<NullAudioOutput>()), lastRealtime_(Clock::active().realtimeSinceStartup()) {
    Runtime::current().addFrameHook(FramePhase::InputSources, [this] { advanceAll(); });
}

AudioSystem& AudioSystem::current() {
    return Runtime::current().service<AudioSystem>();
}

void AudioSystem::setOutput(std::unique_ptr<AudioOutput> output) {
    // The old output is destroyed here without a stop for its voices; the sources then start on
    // the new one under the same ids.
    output_ = output ? std::move(output) : std::make_unique<NullAudioOutput>();
    for (const Ref<AudioSource>& entry : sources_) {
        if (const AudioSource* source = entry.get()) {
            source->restartOn(*output_);
        }
    }
}

void AudioSystem::setGroupVolume(AudioGroup group, float volume) {
    groupVolumes_[static_cast<std::size_t>(group)] = Mathf::clamp01(volume);
    for (const Ref<AudioSource>& entry : sources_) {
        if (const AudioSource* source = entry.get(); source && source->group() == group) {
            source->tellOutput();
        }
    }
}

void AudioSystem::add(AudioSource& source) {
    sources_.emplace_back(&source);
}

void AudioSystem::remove(AudioSource& source) {
    auto found = std::find_if(sources_.begin(), sources_.end(),
                              [&](const Ref<AudioSource>& entry) { return entry.id() == source.id(); });
    if (found != sources_.end()) {
        // Erasing here would shift the entries under advanceAll() and make it skip a source.
        found->reset();
        hasGaps_ = true;
    }
}

void AudioSystem::advanceAll() {
    double now = Clock::active().realtimeSinceStartup();
    double elapsed = now - lastRealtime_;
    lastRealtime_ = now;
    // The count is taken up front, so a source added during the walk waits for the next frame.
    // Indexing stays valid if the vector grows.
    std::size_t walking = sources_.size();
    for (std::size_t i = 0; i < walking; ++i) {
        if (AudioSource* source = sources_[i].get()) {
            source->advance(elapsed);
        }
    }
    if (hasGaps_) {
        std::erase_if(sources_, [](const Ref<AudioSource>& entry) { return !entry; });
        hasGaps_ = false;
    }
}

} // namespace engine
