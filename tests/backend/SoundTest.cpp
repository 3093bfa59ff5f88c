/*
 * Checks that the engine's sound reaches SDL_mixer and that a suitable audio driver is picked. The
 * fixture opens a mixer output and hands it to the audio system, so playing an AudioSource shows
 * up in the mixer's own channel counts. Other tests call the mixer output directly with voice
 * numbers of their own, or give the driver choice a made-up environment built from scratch files.
 */
#include "backend/sdl/AudioDriver.h"
#include "backend/sdl/MixerOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/ToneSynthesis.h"
#include "engine/scene/GameObject.h"
#include "support/RuntimeFixture.h"

#include <fstream>
#include <gtest/gtest.h>

using backend::sdl::AudioEnvironment;
using backend::sdl::MixerOutput;
using namespace engine;

namespace {

// The runtime's sound goes through the mixer, on SDL's dummy driver (no sound card here).
class Sound : public testing_support::RuntimeFixture {
protected:
    Sound() {
        // Standard error is captured around the opening alone, so that a test can check that
        // nothing was printed.
        testing::internal::CaptureStderr();
        std::unique_ptr<MixerOutput> opened = MixerOutput::open();
        openingOutput = testing::internal::GetCapturedStderr();
        // The pointer is taken before the move, which leaves the unique_ptr empty. The audio
        // system owns the mixer from then on.
        mixer = opened.get();
        if (opened) {
            AudioSystem::current().setOutput(std::move(opened));
        }
    }
    // Removes the mixer before the base fixture is torn down; the mixer pointer must not be used
    // after this.
    ~Sound() override { AudioSystem::current().setOutput(nullptr); }

    AudioSource* source(float seconds, bool loop = false) {
        auto* made = GameObject::create("Speaker")->addComponent<AudioSource>();
        made->setClip(synthesizeTone("beep", {.frequency = 660, .seconds = seconds}));
        made->setLoop(loop);
        return made;
    }

    MixerOutput* mixer = nullptr;
    std::string openingOutput;
};

// Emptied before use, so files left by an earlier run cannot sway the result.
std::filesystem::path scratchDirectory(const std::string& name) {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("brawl-audio-" + name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

} // namespace

TEST_F(Sound, WithoutASoundDeviceTheMixerOpensSilentlyAndQuietly) {
    ASSERT_TRUE(mixer);
    EXPECT_EQ(openingOutput, "");
}

TEST_F(Sound, TheMixerPlaysWhatTheEngineSaysIsPlaying) {
    ASSERT_TRUE(mixer);
    AudioSource* speaker = source(2.0f);
    speaker->play();
    EXPECT_TRUE(speaker->isPlaying());
    // Given -1, SDL_mixer counts over all channels. A paused channel still counts as playing,
    // which is why pausing is checked with Mix_Paused.
    EXPECT_EQ(Mix_Playing(-1), 1);

    speaker->pause();
    EXPECT_FALSE(speaker->isPlaying());
    EXPECT_EQ(Mix_Paused(-1), 1);
    speaker->unPause();
    EXPECT_EQ(Mix_Paused(-1), 0);
    EXPECT_EQ(Mix_Playing(-1), 1);

    step(1, 2.5); // past the clip's end: the engine stops it, and so does the mixer
    EXPECT_FALSE(speaker->isPlaying());
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(Sound, ALoopKeepsSoundingAndEverySourceHasAChannelOfItsOwn) {
    ASSERT_TRUE(mixer);
    AudioSource* music = source(0.2f, true);
    music->play();
    for (int i = 0; i < 20; ++i) {
        source(1.0f)->play();
    }
    // One loop and twenty single tones make 21. SDL_mixer starts with 8 channels, so without
    // growth the later sources would find none free.
    EXPECT_EQ(Mix_Playing(-1), 21) << "more sources than the first channels: the mixer grows";
    // Longer than the 0.2 second clip, so the music can still be playing only because it loops.
    step(1, 0.3);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_GE(Mix_Playing(-1), 1);
    music->stop();
    step(1, 1.0);
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(Sound, VolumePauseHoldAndPitchReachTheVoicesChannel) {
    ASSERT_TRUE(mixer);
    auto clip = synthesizeTone("tone", {.seconds = 1.0f});
    // Voices 7 and 8 are numbers chosen here; no AudioSource is involved.
    mixer->start(7, clip, {.volume = 0.5f}, 0.0f);
    int channel = mixer->channelOf(7);
    ASSERT_GE(channel, 0);
    // A volume of -1 asks for the current value without changing it. Half of the maximum 128 is
    // 64.
    EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME / 2);
    mixer->change(7, {.volume = 1.0f});
    EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME);

    mixer->start(8, clip, {}, 0.0f);
    mixer->pause(8);
    mixer->holdAll(); // the window lost focus
    // Voice 8 was paused by the game and voice 7 by the hold, and both count. The release may wake
    // only voice 7.
    EXPECT_EQ(Mix_Paused(-1), 2);
    mixer->releaseAll();
    EXPECT_TRUE(Mix_Paused(mixer->channelOf(8))) << "a voice the game paused stays paused";
    EXPECT_FALSE(Mix_Paused(channel));

    mixer->change(7, {.volume = 1.0f, .pitch = 2.0f});
    // The channel is looked up again because the restarted voice need not keep its old one. It
    // must not be -1, which would make the next check ask about all channels.
    EXPECT_GE(mixer->channelOf(7), 0);
    EXPECT_TRUE(Mix_Playing(mixer->channelOf(7))) << "a new pitch restarts the voice where it was";
    mixer->stop(7);
    EXPECT_EQ(mixer->channelOf(7), -1);
    // Uses the saved number, since channelOf now gives -1 and the paused voice 8 would still be
    // counted among all channels.
    EXPECT_FALSE(Mix_Playing(channel));
}

TEST(AudioDriver, TheSilentDriverIsChosenOnlyWhenNoSoundDeviceIsThere) {
    std::filesystem::path dir = scratchDirectory("driver");
    std::ofstream(dir / "no-cards") << "--- no soundcards ---\n";
    std::ofstream(dir / "cards") << " 0 [PCH            ]: HDA-Intel - HDA Intel PCH\n";
    std::filesystem::create_directories(dir / "run" / "pulse");
    // An ordinary empty file is enough: the sound server is recognised by this path, with no
    // connection made.
    std::ofstream(dir / "run" / "pulse" / "native") << "";

    AudioEnvironment nothing{.alsaCards = dir / "missing"};
    EXPECT_EQ(backend::sdl::audioDriverFor(nothing), "dummy");
    AudioEnvironment noCards{.alsaCards = dir / "no-cards"};
    EXPECT_EQ(backend::sdl::audioDriverFor(noCards), "dummy");
    AudioEnvironment card{.alsaCards = dir / "cards"};
    EXPECT_EQ(backend::sdl::audioDriverFor(card), "");
    // A driver named by the user wins even where no card is listed, so the silent one must not
    // replace it.
    AudioEnvironment chosen{.driverVariable = "pipewire", .alsaCards = dir / "missing"};
    EXPECT_EQ(backend::sdl::audioDriverFor(chosen), "");
    AudioEnvironment server{.runtimeDirectory = dir / "run", .alsaCards = dir / "missing"};
    EXPECT_EQ(backend::sdl::audioDriverFor(server), "");
}
