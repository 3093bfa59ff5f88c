/*
 * Follows the game's sounds from synthesis to use: the WAV files written by the build are decoded
 * and compared with freshly synthesised clips, the music is checked for a clean loop, and the
 * files are then loaded as resources. The first two tests need no engine, whereas the last two add
 * the clips to the fixture's runtime and look them up through Resources.
 */
#include "assets/SoundClips.h"

#include "assets/SoundBank.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Resources.h"
#include "support/RuntimeFixture.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

using namespace engine;

namespace {

// A file that can't be opened gives an empty vector; decoding then has to report the problem.
std::vector<std::uint8_t> readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The loudest sample as a share of full scale, 0 for a clip without samples. Samples are widened
// to int because the absolute value of -32768 doesn't fit in 16 bits.
float peakOf(const AudioClip& clip) {
    int loudest = 0;
    for (std::int16_t sample : clip.samples()) {
        loudest = std::max(loudest, std::abs(static_cast<int>(sample)));
    }
    return static_cast<float>(loudest) / 32767.0f;
}

using SoundClips = testing_support::RuntimeFixture;

} // namespace

TEST(SoundBank, TheBuildWroteEveryNamedClipAsAWavThatDecodesToTheSynthesisedSound) {
    const std::vector<std::string> expected{"click", "run", "move", "hit", "bump", "timefreeze", "bgm"};
    auto names = assets::soundClipNames();
    // The order of the names is part of the check. It stops the test on a mismatch, so the loop
    // works on names that are known to exist.
    ASSERT_EQ(std::vector<std::string>(names.begin(), names.end()), expected);
    for (const std::string& name : expected) {
        SCOPED_TRACE(name);
        std::string error;
        auto decoded = decodeWav(readFile(assets::soundClipDirectory() / (name + ".wav")), name, &error);
        ASSERT_TRUE(decoded) << error;
        auto made = assets::synthesizeSound(name);
        ASSERT_TRUE(made);
        // Samples are compared exactly, so a WAV left over from an earlier form of the synthesis
        // fails here.
        EXPECT_EQ(decoded->samples(), made->samples());
        EXPECT_EQ(decoded->frequency(), made->frequency());
        // Heard but never clipped.
        EXPECT_GT(peakOf(*decoded), 0.3f);
        EXPECT_LT(peakOf(*decoded), 0.95f);
        EXPECT_LT(decoded->length(), name == "bgm" ? 30.0f : 2.0f);
    }
    // An unknown name gives no clip rather than a silent one.
    EXPECT_FALSE(assets::synthesizeSound("boom"));
}

TEST(SoundBank, TheMusicLoopsWithoutASeam) {
    auto music = assets::synthesizeSound(assets::BackgroundMusicName);
    ASSERT_TRUE(music);
    EXPECT_GT(music->length(), 10.0f);
    const auto& samples = music->samples();
    // The jump from the last sample back to the first is no bigger than the steps inside the loop.
    int largestStep = 0;
    // Starts at the second sample, as each step needs the one before it. The subtraction is done
    // in int, so even a jump from -32768 to 32767 doesn't overflow.
    for (std::size_t i = 1; i < samples.size(); ++i) {
        largestStep = std::max(largestStep, std::abs(samples[i] - samples[i - 1]));
    }
    EXPECT_LE(std::abs(samples.front() - samples.back()), largestStep);
}

TEST_F(SoundClips, TheClipsBecomeResourcesOfTheSoundFolderUnderTheirOwnNames) {
    assets::addSoundClips(runtime().resources());
    // The folder name is a lookup key and must be spelled exactly as it is when the clips are
    // added.
    std::vector<std::shared_ptr<AudioClip>> clips = Resources::loadAll<AudioClip>("AudioCilp");
    ASSERT_EQ(clips.size(), assets::soundClipNames().size());
    for (const auto& clip : clips) {
        ASSERT_TRUE(clip);
        // Compares pointers, so loading by path must return the very clip that loadAll returned,
        // not an equal copy.
        EXPECT_EQ(Resources::load<AudioClip>("AudioCilp/" + clip->name()), clip);
    }
    EXPECT_GT(Resources::load<AudioClip>("AudioCilp/hit")->frameCount(), 0u);
}

TEST_F(SoundClips, AMissingFolderLeavesTheSoundsSilentWithOneWarning) {
    testing::internal::CaptureStderr();
    assets::addSoundClips(runtime().resources(),
                          std::filesystem::temp_directory_path() / "brawl-no-such-sounds");
    std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(Resources::loadAll<AudioClip>("AudioCilp").empty());
    // One line for the whole folder, though seven clips are missing; the next check wants the
    // names in it.
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << printed;
    EXPECT_NE(printed.find("bgm"), std::string::npos) << printed;
}
