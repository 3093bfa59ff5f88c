#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace assets {

// Every generated clip shares one rate, so the mixer converts them all the same way.
inline constexpr int SampleRate = 44100;

enum class Wave { Sine, Triangle, Square, Noise };

// One synthesised note: an oscillator gliding from `frequency` to `endFrequency`, shaped by a
// linear attack, an exponential decay and a short fade at its end, optionally through a low-pass
// filter whose cutoff glides too. Times are seconds, frequencies hertz.
struct Note {
    Wave wave = Wave::Sine;
    float frequency = 440.0f;
    float endFrequency = 0.0f; // 0 keeps `frequency`; the glide is exponential, as pitch is heard
    float seconds = 0.2f;
    float attack = 0.005f;
    float decay = 0.0f;      // time for the level to fall to 1/e after the attack; 0 holds it
    float gain = 0.5f;       // peak amplitude
    float lowpass = 0.0f;    // cutoff at the start; 0 leaves the wave unfiltered
    float lowpassEnd = 0.0f; // cutoff at the end; 0 keeps `lowpass`
    float vibratoHz = 0.0f;
    float vibratoSemitones = 0.0f;
    std::uint32_t seed = 1; // of the noise, so the same note always sounds the same
};

// A mono signal under construction, in floats.
class Signal {
public:
    explicit Signal(float seconds, int sampleRate = SampleRate);

    int sampleRate() const { return sampleRate_; }
    std::size_t size() const { return samples_.size(); }
    float seconds() const { return static_cast<float>(samples_.size()) / static_cast<float>(sampleRate_); }
    const std::vector<float>& samples() const { return samples_; }

    // Adds `note` starting `at` seconds in; with `wrap`, whatever runs past the end continues at
    // the start, so a loop's last notes ring on into its first bar without a seam.
    void add(const Note& note, float at = 0.0f, bool wrap = false);
    // Adds a copy of the signal so far, later and quieter: a simple echo.
    void echo(float delaySeconds, float gain);
    // Scales the signal so its loudest sample reaches `peak`, rounding off anything beyond it.
    void normalize(float peak);
    // 16-bit PCM samples of the signal.
    std::vector<std::int16_t> toPcm() const;

private:
    int sampleRate_;
    std::vector<float> samples_;
};

// Hertz of a MIDI note number (69 is the A above middle C, 440 Hz).
float midiToHertz(int note);

} // namespace assets
