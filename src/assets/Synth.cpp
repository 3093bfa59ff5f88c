/*
 * A small software synthesiser that mixes notes into a mono buffer of float samples. Signal::add
 * renders a note sample by sample: it glides the pitch, runs the oscillator, filters the result,
 * shapes it with the envelope and adds it to what is there. Sums may pass full scale while mixing,
 * so echo and normalize work on the finished mix before toPcm turns it into 16-bit samples.
 */
#include "assets/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assets {
namespace {

constexpr double TwoPi = 2.0 * std::numbers::pi;
// Every note fades out over its last few milliseconds: cutting a wave mid-swing clicks.
constexpr float EndFade = 0.008f;

// Phase is in radians. Only noise uses and advances the generator state, which the caller keeps
// between samples.
float oscillator(Wave wave, double phase, std::uint32_t& noise) {
    switch (wave) {
    case Wave::Sine:
        return static_cast<float>(std::sin(phase));
    case Wave::Triangle: {
        // The position within the cycle, from 0 up to 1: 0 gives 1, 0.25 gives 0 and 0.5 gives -1.
        double cycle = phase / TwoPi - std::floor(phase / TwoPi);
        return static_cast<float>(4.0 * std::abs(cycle - 0.5) - 1.0);
    }
    case Wave::Square:
        // A few odd harmonics only: a naive square aliases harshly at these rates.
        return static_cast<float>(
            (std::sin(phase) + std::sin(3.0 * phase) / 3.0 + std::sin(5.0 * phase) / 5.0) * 0.8);
    case Wave::Noise:
        // A xorshift step; a state of zero would stay zero for good.
        noise ^= noise << 13;
        noise ^= noise >> 17;
        noise ^= noise << 5;
        // Dividing by 2^31 and taking off 1 maps the 32-bit range onto -1 to 1.
        return static_cast<float>(noise) / 2147483648.0f - 1.0f;
    }
    return 0.0f;
}

// A linear rise over the attack, then an exponential fall that reaches about 37% after `decay`
// seconds. A zero attack starts at full level and a zero decay holds it. The end fade multiplies
// on top: 4 ms before the end it halves the level.
float envelope(const Note& note, float t) {
    float level = note.attack > 0.0f ? std::min(1.0f, t / note.attack) : 1.0f;
    if (note.decay > 0.0f && t > note.attack) {
        level *= std::exp(-(t - note.attack) / note.decay);
    }
    float left = note.seconds - t;
    return left < EndFade ? level * std::max(0.0f, left / EndFade) : level;
}

// Moves by equal ratios, as pitch is heard: halfway from 120 to 42 is about 71, not 81. A target
// of zero or less means no glide.
float glide(float from, float to, float progress) {
    return to > 0.0f ? from * std::pow(to / from, progress) : from;
}

} // namespace

// A negative length counts as zero and gives an empty signal.
Signal::Signal(float seconds, int sampleRate)
    : sampleRate_(sampleRate),
      samples_(static_cast<std::size_t>(std::max(0.0f, seconds) * static_cast<float>(sampleRate))) {}

// Mixes the note in from `at` seconds. Past the end of the buffer the note is cut off, or carries
// on from the start when `wrap` is set.
void Signal::add(const Note& note, float at, bool wrap) {
    auto rate = static_cast<float>(sampleRate_);
    auto start = static_cast<std::size_t>(std::max(0.0f, at) * rate);
    auto count = static_cast<std::size_t>(note.seconds * rate);
    // Zero would silence the noise generator, so it becomes 1.
    std::uint32_t noise = note.seed == 0 ? 1 : note.seed;
    double phase = 0.0;
    float filtered = 0.0f;
    for (std::size_t i = 0; i < count; ++i) {
        std::size_t index = start + i;
        if (index >= samples_.size()) {
            // The empty check also guards the modulo below against a zero divisor.
            if (!wrap || samples_.empty()) {
                break;
            }
            index %= samples_.size();
        }
        float t = static_cast<float>(i) / rate;
        float progress = t / note.seconds;
        float frequency = glide(note.frequency, note.endFrequency, progress);
        if (note.vibratoSemitones > 0.0f) {
            float wobble = std::sin(static_cast<float>(TwoPi) * note.vibratoHz * t) * note.vibratoSemitones;
            // Twelve semitones double the frequency.
            frequency *= std::exp2(wobble / 12.0f);
        }
        // Phase is accumulated step by step, so a changing frequency bends the wave without a
        // jump.
        phase += TwoPi * frequency / rate;
        float value = oscillator(note.wave, phase, noise);
        if (note.lowpass > 0.0f) {
            float cutoff = glide(note.lowpass, note.lowpassEnd, progress);
            // The coefficient of a one-pole low-pass, recomputed for each sample because the
            // cutoff can glide. It stays between 0 and 1, and a higher cutoff follows the input
            // more closely.
            float alpha = 1.0f - std::exp(-static_cast<float>(TwoPi) * cutoff / rate);
            filtered += alpha * (value - filtered);
            value = filtered;
        }
        samples_[index] += value * envelope(note, t) * note.gain;
    }
}

void Signal::echo(float delaySeconds, float gain) {
    auto delay = static_cast<std::size_t>(delaySeconds * static_cast<float>(sampleRate_));
    // Runs backwards so that each source sample is still unechoed, which gives one repeat and not
    // a growing chain. A delay as long as the buffer or longer changes nothing.
    for (std::size_t i = samples_.size(); i-- > delay;) {
        samples_[i] += samples_[i - delay] * gain;
    }
}

void Signal::normalize(float peak) {
    float loudest = 0.0f;
    for (float sample : samples_) {
        loudest = std::max(loudest, std::abs(sample));
    }
    // A silent signal has no peak to divide by and stays as it is.
    if (loudest == 0.0f) {
        return;
    }
    // A gentle curve near the top instead of a hard clip; the scale keeps the loudest at `peak`.
    float scale = 1.0f / std::tanh(1.0f);
    // The curve also lifts quieter parts: a sample at half the loudest ends at about 0.61 of
    // `peak`.
    for (float& sample : samples_) {
        sample = std::tanh(sample / loudest) * scale * peak;
    }
}

std::vector<std::int16_t> Signal::toPcm() const {
    std::vector<std::int16_t> pcm(samples_.size());
    std::transform(samples_.begin(), samples_.end(), pcm.begin(), [](float sample) {
        // Clamping keeps the value within 16 bits; -1 becomes -32767, so both sides scale alike.
        return static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
    });
    return pcm;
}

// Equal temperament around note 69 at 440 Hz: note 57, an octave lower, gives 220 Hz.
float midiToHertz(int note) {
    return 440.0f * std::exp2(static_cast<float>(note - 69) / 12.0f);
}

} // namespace assets
