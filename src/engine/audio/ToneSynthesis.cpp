/*
 * Builds a mono clip sample by sample from a swept sine and repeatable noise, shaped by an
 * envelope that starts and ends near silence.
 */
#include "engine/audio/ToneSynthesis.h"

#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

std::shared_ptr<AudioClip> synthesizeTone(std::string name, const ToneDefinition& tone) {
    int rate = std::max(tone.sampleRate, 1000);
    // At least one frame, so a zero or negative length still gives a valid clip.
    auto frames = static_cast<std::size_t>(std::max(1.0f, tone.seconds * static_cast<float>(rate)));
    float endFrequency = tone.endFrequency > 0.0f ? tone.endFrequency : tone.frequency;
    float noise = Mathf::clamp01(tone.noise);
    float volume = Mathf::clamp01(tone.volume);
    float attackFrames = 0.005f * static_cast<float>(rate);
    std::uint32_t seed = 0x9E3779B9u;
    double phase = 0.0;
    std::vector<std::int16_t> samples(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        float progress = static_cast<float>(i) / static_cast<float>(frames);
        // Adding up the phase step by step keeps the wave continuous while the frequency changes.
        phase += 2.0 * Mathf::PI * Mathf::lerp(tone.frequency, endFrequency, progress) / rate;
        // Xorshift steps: a non-zero seed never reaches zero, where the noise would stick.
        seed ^= seed << 13;
        seed ^= seed >> 17;
        seed ^= seed << 5;
        float white = static_cast<float>(seed) / 2147483648.0f - 1.0f;
        // The attack lasts 5 milliseconds, about 110 frames at 22050 Hz, and avoids a click at the
        // start.
        float envelope = std::min(1.0f, static_cast<float>(i) / attackFrames) * (1.0f - progress);
        float value =
            ((1.0f - noise) * static_cast<float>(std::sin(phase)) + noise * white) * envelope * volume;
        samples[i] = static_cast<std::int16_t>(std::lround(Mathf::clamp(value, -1.0f, 1.0f) * 32767.0f));
    }
    return std::make_shared<AudioClip>(std::move(name), 1, rate, std::move(samples));
}

} // namespace engine
