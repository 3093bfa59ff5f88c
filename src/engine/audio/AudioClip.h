#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Encodings a sound download may be asked to decode.
enum class AudioType { Unknown, WAV, OGGVORBIS, MPEG };

// A sound in memory: 16-bit signed PCM, channels interleaved.
class AudioClip {
public:
    AudioClip(std::string name, int channels, int frequency, std::vector<std::int16_t> samples);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    // Sample frames per second.
    int frequency() const { return frequency_; }
    // Sample frames (one sample per channel each).
    std::size_t frameCount() const { return samples_.size() / static_cast<std::size_t>(channels_); }
    float length() const { return static_cast<float>(frameCount()) / static_cast<float>(frequency_); }
    const std::vector<std::int16_t>& samples() const { return samples_; }

private:
    std::string name_;
    int channels_;
    int frequency_;
    std::vector<std::int16_t> samples_;
};

// Reads a RIFF WAVE file of 8- or 16-bit PCM. On failure returns null and says why.
std::shared_ptr<AudioClip> decodeWav(std::span<const std::uint8_t> bytes, std::string name, std::string* error);
// Writes a clip as a 16-bit PCM RIFF WAVE file.
std::vector<std::uint8_t> encodeWav(const AudioClip& clip);

} // namespace engine
