#pragma once

#include "engine/audio/AudioOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace backend::sdl {

// The engine's sound through SDL2_mixer: every voice (one sounding clip of one audio source)
// plays on a mixer channel of its own. Clips are converted to the device's format once per clip
// and pitch; a pitch is played by resampling, so it is fixed while a voice sounds unless
// changed (the voice then restarts where it had got to).
class MixerOutput final : public engine::AudioOutput {
public:
    // Opens the sound device, or SDL's silent dummy driver when there is none. Null (with one
    // line on stderr) if even that fails: the game then runs silently.
    static std::unique_ptr<MixerOutput> open();
    ~MixerOutput() override;
    MixerOutput(const MixerOutput&) = delete;
    MixerOutput& operator=(const MixerOutput&) = delete;

    void start(engine::VoiceId voice, const std::shared_ptr<const engine::AudioClip>& clip,
               const engine::VoiceSettings& settings, float offsetSeconds) override;
    void change(engine::VoiceId voice, const engine::VoiceSettings& settings) override;
    void pause(engine::VoiceId voice) override;
    void resume(engine::VoiceId voice) override;
    void stop(engine::VoiceId voice) override;

    // Holds every voice while the game is held (its window lost focus), and lets them go on.
    void holdAll();
    void releaseAll();

    // The mixer channel a voice sounds on, or -1; for checks that the mixer agrees with the engine.
    int channelOf(engine::VoiceId voice) const;

private:
    struct Converted;
    struct Voice {
        int channel = -1;
        std::shared_ptr<const engine::AudioClip> clip;
        std::shared_ptr<Converted> samples;
        Mix_Chunk* partial = nullptr; // the clip from a start offset on, when not from its beginning
        engine::VoiceSettings settings;
        float offset = 0.0f;        // seconds into the clip where this start began
        std::uint64_t playedMs = 0; // wall time played since then, up to `resumedAt`
        std::uint64_t resumedAt = 0;
        bool paused = false;
    };
    struct CacheKey {
        const engine::AudioClip* clip;
        int pitchPercent;
        auto operator<=>(const CacheKey&) const = default;
    };
    struct CacheEntry {
        std::weak_ptr<const engine::AudioClip> clip;
        std::shared_ptr<Converted> samples;
    };

    MixerOutput(int rate, Uint16 format, int channels);
    std::shared_ptr<Converted> convert(const std::shared_ptr<const engine::AudioClip>& clip, float pitch);
    int freeChannel();
    void play(Voice& voice);
    void release(Voice& voice);
    float position(const Voice& voice) const;

    int rate_;
    Uint16 format_;
    int channels_;
    std::map<engine::VoiceId, Voice> voices_;
    std::vector<bool> channelInUse_;
    std::map<CacheKey, CacheEntry> cache_;
    bool held_ = false;
};

} // namespace backend::sdl
