/*
 * Converts between RIFF WAVE bytes and clips of 16-bit samples. Decoding walks the chunks until
 * the first data chunk, which must come after a format chunk, and passes the samples to the clip's
 * constructor, which checks that they fill whole frames. Encoding writes a fixed 44-byte header
 * and then the samples. Both directions go through little-endian helpers that work byte by byte,
 * so the host's byte order does not matter. The read helpers check no bounds: the decoder proves
 * the bytes are there before it calls them.
 */
#include "engine/audio/AudioClip.h"

#include <cstring>
#include <stdexcept>

namespace engine {
namespace {

std::uint32_t readU32(std::span<const std::uint8_t> b, std::size_t at) {
    // Each byte is widened before its shift: a plain byte becomes a signed int, and a high byte
    // shifted by 24 would reach its sign bit. Bytes 44 AC 00 00 (hex) give 44100.
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
           static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

std::uint16_t readU16(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

void writeU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
}

// The array size admits only four-character literals; their closing zero is not written.
void writeTag(std::vector<std::uint8_t>& out, const char (&tag)[5]) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<std::uint8_t>(tag[i]));
    }
}

void writeU16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

std::shared_ptr<AudioClip> failure(std::string* error, const std::string& why) {
    if (error) {
        *error = why;
    }
    return nullptr;
}

} // namespace

AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<std::int16_t> samples)
    : name_(std::move(name)), channels_(channels), frequency_(frequency), samples_(std::move(samples)) {
    // The channel test comes first, so the remainder never divides by zero. The message uses name_
    // because the parameter has been moved from.
    if (channels_ < 1 || frequency_ < 1 || samples_.size() % static_cast<std::size_t>(channels_) != 0) {
        throw std::invalid_argument("sound clip \"" + name_ + "\": bad channel count, rate or sample count");
    }
}

std::shared_ptr<AudioClip> decodeWav(std::span<const std::uint8_t> bytes, std::string name, std::string* error) {
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        return failure(error, "not a RIFF WAVE file");
    }
    int channels = 0, rate = 0, bits = 0;
    bool haveFormat = false;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        std::uint32_t size = readU32(bytes, at + 4);
        std::size_t body = at + 8;
        // Subtracting from the total avoids an overflow that body + size could have; the loop
        // condition keeps body within the bytes.
        if (size > bytes.size() - body) {
            return failure(error, "truncated WAVE chunk");
        }
        if (std::memcmp(bytes.data() + at, "fmt ", 4) == 0 && size >= 16) {
            if (readU16(bytes, body) != 1) {
                return failure(error, "only PCM WAVE files are supported");
            }
            channels = readU16(bytes, body + 2);
            // A rate too large for int turns negative here and is refused at the data chunk.
            rate = static_cast<int>(readU32(bytes, body + 4));
            bits = readU16(bytes, body + 14);
            haveFormat = true;
        } else if (std::memcmp(bytes.data() + at, "data", 4) == 0) {
            if (!haveFormat || channels < 1 || rate < 1 || (bits != 8 && bits != 16)) {
                return failure(error, "WAVE data without a supported format (8- or 16-bit PCM)");
            }
            std::size_t sampleBytes = static_cast<std::size_t>(bits / 8);
            std::size_t count = size / sampleBytes;
            // Drops an incomplete last frame, which the constructor would throw on: 10 bytes of
            // 16-bit stereo are 5 samples, of which 4 are kept.
            count -= count % static_cast<std::size_t>(channels);
            std::vector<std::int16_t> samples(count);
            for (std::size_t i = 0; i < count; ++i) {
                // 8-bit samples are unsigned around 128, so 128 becomes 0, 0 becomes -32768 and
                // 255 becomes 32512.
                samples[i] = bits == 16 ? static_cast<std::int16_t>(readU16(bytes, body + i * 2))
                                        : static_cast<std::int16_t>((bytes[body + i] - 128) << 8);
            }
            return std::make_shared<AudioClip>(std::move(name), channels, rate, std::move(samples));
        }
        at = body + size + (size & 1); // chunks are padded to even sizes
    }
    return failure(error, "WAVE file without a data chunk");
}

std::vector<std::uint8_t> encodeWav(const AudioClip& clip) {
    auto dataBytes = static_cast<std::uint32_t>(clip.samples().size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    writeTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field: 44 header bytes less 8.
    writeU32(out, 36 + dataBytes);
    writeTag(out, "WAVE");
    writeTag(out, "fmt ");
    writeU32(out, 16);
    writeU16(out, 1);
    writeU16(out, static_cast<std::uint16_t>(clip.channels()));
    writeU32(out, static_cast<std::uint32_t>(clip.frequency()));
    // Bytes per second: 44100 Hz in stereo gives 176400.
    writeU32(out, static_cast<std::uint32_t>(clip.frequency() * clip.channels() * 2));
    writeU16(out, static_cast<std::uint16_t>(clip.channels() * 2));
    writeU16(out, 16);
    writeTag(out, "data");
    writeU32(out, dataBytes);
    for (std::int16_t sample : clip.samples()) {
        writeU16(out, static_cast<std::uint16_t>(sample));
    }
    return out;
}

} // namespace engine
