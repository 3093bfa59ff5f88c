/*
 * Encodes a clip as a wave file in memory and decodes it again, then checks that damaged input
 * gives null and an error text.
 */
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(AudioClip, AWaveFileRoundTrips) {
    // Six samples in two channels make three frames, and they include both ends of the 16-bit
    // range.
    AudioClip clip("beep", 2, 22050, {0, 1000, -1000, 32767, -32768, 5});
    std::vector<std::uint8_t> bytes = encodeWav(clip);
    std::string error;
    auto decoded = decodeWav(bytes, "beep", &error);
    ASSERT_NE(decoded, nullptr) << error;
    EXPECT_EQ(decoded->channels(), 2);
    EXPECT_EQ(decoded->frequency(), 22050);
    EXPECT_EQ(decoded->samples(), clip.samples());
    EXPECT_EQ(decoded->frameCount(), 3u);
}

TEST(AudioClip, BrokenWaveFilesAreRefusedWithAReason) {
    std::vector<std::uint8_t> wave = encodeWav(AudioClip("x", 1, 8000, {1, 2, 3, 4}));
    // A plain PCM wave header takes 44 bytes, so 30 cut the file off inside it.
    std::vector<std::uint8_t> truncated(wave.begin(), wave.begin() + 30);
    std::vector<std::uint8_t> notWave{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'A', 'V', 'I', ' '};
    for (const auto& bytes : {truncated, notWave, std::vector<std::uint8_t>{}}) {
        std::string error;
        EXPECT_EQ(decodeWav(bytes, "x", &error), nullptr);
        EXPECT_FALSE(error.empty());
    }
}
