#pragma once

#include "engine/audio/AudioClip.h"

#include <memory>
#include <string>

namespace engine {

// A short synthesised sound: a sine sweep mixed with noise under a fast attack and a linear
// fade, enough for clicks, hits and whooshes made by the project's own code.
struct ToneDefinition {
    float frequency = 440.0f;  // hertz at the start
    float endFrequency = 0.0f; // hertz at the end; 0 keeps the start frequency
    float seconds = 0.2f;
    float volume = 0.5f; // peak amplitude, 0 to 1
    float noise = 0.0f;  // share of white noise, 0 to 1: thuds and hits
    int sampleRate = 22050;
};

// The same definition always gives the same samples (the noise has a fixed seed).
std::shared_ptr<AudioClip> synthesizeTone(std::string name, const ToneDefinition& tone);

} // namespace engine
