/*
 * Plays engine voices on mixer channels, converting each clip to the device's format and
 * resampling it for its pitch. Starting a voice, or changing its pitch or loop, leads to play,
 * which releases the old channel, fetches converted samples from the cache and reserves a channel.
 * The mixer is not asked how far a voice has got: position works that out from wall time, so
 * pausing and holding must bank the elapsed time in playedMs. A voice is heard only when it is
 * neither paused itself nor held with all the others.
 */
#include "backend/sdl/MixerOutput.h"

#include "backend/sdl/AudioDriver.h"
#include "engine/platform/Log.h"

#include <cmath>
#include <string>

namespace backend::sdl {
namespace {

constexpr int DeviceRate = 44100;
constexpr int DeviceChannels = 2;
constexpr int BufferFrames = 1024; // about 23 ms: short enough that a hit sounds with its frame
// Channels are added in blocks of this size, at the start and whenever all are taken.
constexpr int ChannelsAtOnce = 16;
// A pitch this low would need near-endless resampling; such a voice stays silent.
constexpr float LowestPitch = 0.01f;

std::uint64_t now() {
    return SDL_GetTicks64();
}

} // namespace

// The chunk points into bytes, so the buffer must not be resized once the chunk exists. The
// destructor's body runs before the members go, which frees the chunk first.
struct MixerOutput::Converted {
    std::vector<Uint8> bytes;
    Mix_Chunk* chunk = nullptr; // plays `bytes`, which it does not own
    ~Converted() {
        if (chunk) {
            Mix_FreeChunk(chunk);
        }
    }
};

std::unique_ptr<MixerOutput> MixerOutput::open() {
    std::string driver = audioDriverFor(AudioEnvironment::current());
    // SDL reads the hint while starting audio, so it has to be set before that. An empty name
    // leaves the choice to SDL.
    if (!driver.empty()) {
        SDL_SetHint(SDL_HINT_AUDIODRIVER, driver.c_str());
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::Diagnostics::warning(std::string("no sound: ") + SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(DeviceRate, AUDIO_S16SYS, DeviceChannels, BufferFrames) != 0) {
        engine::Diagnostics::warning(std::string("no sound: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // The device may settle on another rate or channel count than requested; conversion and byte
    // offsets must use the real values.
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    return std::unique_ptr<MixerOutput>(new MixerOutput(rate, format, channels));
}

MixerOutput::MixerOutput(int rate, Uint16 format, int channels)
    : rate_(rate), format_(format), channels_(channels) {
    channelInUse_.assign(static_cast<std::size_t>(Mix_AllocateChannels(ChannelsAtOnce)), false);
}

MixerOutput::~MixerOutput() {
    // Playback stops before any sample buffer goes. Voices and cache are emptied here because the
    // members would otherwise outlive the mixer, being destroyed only after this body.
    Mix_HaltChannel(-1);
    for (auto& [id, voice] : voices_) {
        release(voice);
    }
    voices_.clear();
    cache_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<MixerOutput::Converted>
MixerOutput::convert(const std::shared_ptr<const engine::AudioClip>& clip, float pitch) {
    // Drops conversions of clips that no longer exist. A voice still using one keeps it alive
    // through its own shared pointer.
    std::erase_if(cache_, [](const auto& entry) { return entry.second.clip.expired(); });
    // Pitches that round to the same percent share a conversion: 1.0 and 1.004 both give 100.
    CacheKey key{clip.get(), static_cast<int>(std::lround(pitch * 100.0f))};
    // The key holds a bare address, which a later clip could reuse, so the weak pointer confirms
    // it is the same clip.
    if (auto found = cache_.find(key); found != cache_.end() && found->second.clip.lock() == clip) {
        return found->second.samples;
    }
    // Playing a clip recorded at rate r as if recorded at r * pitch plays it pitch times as fast.
    int sourceRate =
        std::max(1, static_cast<int>(std::lround(static_cast<float>(clip->frequency()) * pitch)));
    // A one-second clip at 22050 Hz with pitch 2 is declared as 44100 Hz, so on a 44100 Hz device
    // it lasts half a second.
    SDL_AudioStream* stream = SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(clip->channels()),
                                                 sourceRate, format_, static_cast<Uint8>(channels_), rate_);
    if (!stream) {
        return nullptr;
    }
    auto converted = std::make_shared<Converted>();
    const auto& samples = clip->samples();
    SDL_AudioStreamPut(stream, samples.data(), static_cast<int>(samples.size() * sizeof(std::int16_t)));
    // The resampler holds back some input; without the flush the clip's tail would be missing from
    // the available bytes.
    SDL_AudioStreamFlush(stream);
    converted->bytes.resize(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream)));
    int got = SDL_AudioStreamGet(stream, converted->bytes.data(), static_cast<int>(converted->bytes.size()));
    SDL_FreeAudioStream(stream);
    converted->bytes.resize(static_cast<std::size_t>(std::max(got, 0)));
    // With no bytes the chunk stays null, which play takes as silence.
    if (!converted->bytes.empty()) {
        converted->chunk =
            Mix_QuickLoad_RAW(converted->bytes.data(), static_cast<Uint32>(converted->bytes.size()));
    }
    cache_[key] = {clip, converted};
    return converted;
}

// Reserves the lowest free channel. It stays taken until release, even if its sound has run out
// before then.
int MixerOutput::freeChannel() {
    for (std::size_t i = 0; i < channelInUse_.size(); ++i) {
        if (!channelInUse_[i]) {
            channelInUse_[i] = true;
            return static_cast<int>(i);
        }
    }
    // With 16 channels all taken this asks for 32 and hands out channel 16, the first new one.
    int grown = Mix_AllocateChannels(static_cast<int>(channelInUse_.size()) + ChannelsAtOnce);
    std::size_t first = channelInUse_.size();
    channelInUse_.resize(static_cast<std::size_t>(grown), false);
    channelInUse_[first] = true;
    return static_cast<int>(first);
}

void MixerOutput::play(Voice& voice) {
    release(voice);
    // The clock restarts before the early returns, so position also advances for a voice that
    // makes no sound.
    voice.playedMs = 0;
    voice.resumedAt = now();
    if (!voice.clip || voice.settings.pitch < LowestPitch) {
        return;
    }
    voice.samples = convert(voice.clip, voice.settings.pitch);
    if (!voice.samples || !voice.samples->chunk) {
        return;
    }
    Mix_Chunk* chunk = voice.samples->chunk;
    // A loop always starts over from the beginning: the mixer repeats a chunk from its start.
    if (voice.settings.loop) {
        voice.offset = 0.0f;
    }
    // The offset is in clip seconds but the samples are already sped up, hence the division by
    // pitch. One second in at pitch 2 and 44100 Hz skips 22050 frames, or 88200 bytes in 16-bit
    // stereo. Counting whole frames first keeps the left and right samples in step.
    int frameBytes = SDL_AUDIO_BITSIZE(format_) / 8 * channels_;
    auto skipFrames =
        static_cast<std::size_t>(voice.offset / voice.settings.pitch * static_cast<float>(rate_));
    std::size_t skip = skipFrames * static_cast<std::size_t>(frameBytes);
    if (skip > 0) {
        // A start at or past the end is silent and takes no channel.
        if (skip >= voice.samples->bytes.size()) {
            return;
        }
        // This chunk borrows the tail of the converted bytes, so voice.samples must stay in place
        // until release frees it.
        voice.partial = Mix_QuickLoad_RAW(voice.samples->bytes.data() + skip,
                                          static_cast<Uint32>(voice.samples->bytes.size() - skip));
        chunk = voice.partial;
    }
    voice.channel = freeChannel();
    Mix_Volume(voice.channel, static_cast<int>(std::lround(voice.settings.volume * MIX_MAX_VOLUME)));
    Mix_PlayChannel(voice.channel, chunk, voice.settings.loop ? -1 : 0);
    // A voice started during a hold, or restarted while paused, gets its channel but waits there
    // for resume or releaseAll.
    if (voice.paused || held_) {
        Mix_Pause(voice.channel);
    }
}

// Halts the channel before freeing the chunk it may be reading. Both fields are reset, so a second
// call does nothing.
void MixerOutput::release(Voice& voice) {
    if (voice.channel >= 0) {
        Mix_HaltChannel(voice.channel);
        channelInUse_[static_cast<std::size_t>(voice.channel)] = false;
        voice.channel = -1;
    }
    if (voice.partial) {
        Mix_FreeChunk(voice.partial);
        voice.partial = nullptr;
    }
}

float MixerOutput::position(const Voice& voice) const {
    // While paused or held, the latest stretch is already in playedMs and must not be counted
    // again. From offset 2 s, 1500 ms at pitch 2 gives 5 s; in a 4 s loop that is 1 s.
    std::uint64_t played = voice.playedMs + (voice.paused || held_ ? 0 : now() - voice.resumedAt);
    float seconds = voice.offset + static_cast<float>(played) / 1000.0f * voice.settings.pitch;
    float length = voice.clip ? voice.clip->length() : 0.0f;
    return voice.settings.loop && length > 0.0f ? std::fmod(seconds, length) : seconds;
}

void MixerOutput::start(engine::VoiceId id, const std::shared_ptr<const engine::AudioClip>& clip,
                        const engine::VoiceSettings& settings, float offsetSeconds) {
    stop(id);
    Voice& voice = voices_[id];
    voice.clip = clip;
    voice.settings = settings;
    voice.offset = std::max(0.0f, offsetSeconds);
    play(voice);
}

void MixerOutput::change(engine::VoiceId id, const engine::VoiceSettings& settings) {
    auto found = voices_.find(id);
    if (found == voices_.end()) {
        return;
    }
    Voice& voice = found->second;
    // Compares pitch in whole percent, like the cache key, so a smaller change does not interrupt
    // the sound.
    bool restart = std::lround(voice.settings.pitch * 100.0f) != std::lround(settings.pitch * 100.0f) ||
                   voice.settings.loop != settings.loop;
    if (restart) {
        // Must be read before the settings change: the time played so far ran at the old pitch.
        voice.offset = position(voice);
        voice.settings = settings;
        play(voice);
        return;
    }
    voice.settings = settings;
    if (voice.channel >= 0) {
        Mix_Volume(voice.channel, static_cast<int>(std::lround(settings.volume * MIX_MAX_VOLUME)));
    }
}

void MixerOutput::pause(engine::VoiceId id) {
    auto found = voices_.find(id);
    if (found == voices_.end() || found->second.paused) {
        return;
    }
    Voice& voice = found->second;
    // During a hold, holdAll has already banked this time.
    if (!held_) {
        voice.playedMs += now() - voice.resumedAt;
    }
    voice.paused = true;
    if (voice.channel >= 0) {
        Mix_Pause(voice.channel);
    }
}

void MixerOutput::resume(engine::VoiceId id) {
    auto found = voices_.find(id);
    if (found == voices_.end() || !found->second.paused) {
        return;
    }
    Voice& voice = found->second;
    voice.paused = false;
    voice.resumedAt = now();
    // During a hold only the flag and clock change; releaseAll then starts the channel.
    if (voice.channel >= 0 && !held_) {
        Mix_Resume(voice.channel);
    }
}

void MixerOutput::stop(engine::VoiceId id) {
    auto found = voices_.find(id);
    if (found == voices_.end()) {
        return;
    }
    release(found->second);
    voices_.erase(found);
}

void MixerOutput::holdAll() {
    if (held_) {
        return;
    }
    held_ = true;
    for (auto& [id, voice] : voices_) {
        // Paused voices have banked their time already, and skipping them here and in releaseAll
        // keeps them paused after the hold. Voices without a channel are still timed.
        if (!voice.paused) {
            voice.playedMs += now() - voice.resumedAt;
            if (voice.channel >= 0) {
                Mix_Pause(voice.channel);
            }
        }
    }
}

void MixerOutput::releaseAll() {
    if (!held_) {
        return;
    }
    held_ = false;
    for (auto& [id, voice] : voices_) {
        if (!voice.paused) {
            voice.resumedAt = now();
            if (voice.channel >= 0) {
                Mix_Resume(voice.channel);
            }
        }
    }
}

int MixerOutput::channelOf(engine::VoiceId id) const {
    auto found = voices_.find(id);
    return found == voices_.end() ? -1 : found->second.channel;
}

} // namespace backend::sdl
