/*
 * Plays tones through audio sources in a stepped runtime and checks their state, position and the
 * commands that reach the sound output. A source counts its position in real time, frame by frame,
 * and AudioSystem passes starts, changes, pauses and stops on to the installed output, here one
 * that writes them down as text. Voices are numbered as they start, so the logs also show when a
 * sound goes on as the same voice and when it begins as a new one. The last test covers the tone
 * generator that supplies the clips.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipFolder.h"
#include "engine/audio/ToneSynthesis.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/time/Clock.h"
#include "support/RuntimeFixture.h"

#include <algorithm>
#include <cmath>
#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

// Notes every command the engine sends to the sound card.
class RecordingOutput final : public AudioOutput {
public:
    explicit RecordingOutput(std::vector<std::string>& log) : log_(log) {}
    void start(VoiceId voice, const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings,
               float offset) override {
        log_.push_back("start " + std::to_string(voice) + " " + clip->name() + " volume " +
                       fixed(settings.volume) + " at " + fixed(offset));
    }
    void change(VoiceId voice, const VoiceSettings& settings) override {
        log_.push_back("change " + std::to_string(voice) + " volume " + fixed(settings.volume));
    }
    void pause(VoiceId voice) override { log_.push_back("pause " + std::to_string(voice)); }
    void resume(VoiceId voice) override { log_.push_back("resume " + std::to_string(voice)); }
    void stop(VoiceId voice) override { log_.push_back("stop " + std::to_string(voice)); }

private:
    // Rounds to whole hundredths so that the logs compare as text. Offsets go through it too, so
    // "at 5%" means 0.05 seconds.
    static std::string fixed(float value) { return std::to_string(std::lround(value * 100)) + "%"; }
    // Belongs to the test. An output still installed when its log goes out of scope must get no
    // further commands.
    std::vector<std::string>& log_;
};

class Sounds : public testing_support::RuntimeFixture {
protected:
    Sounds() {
        loadScene("Level",
                  [this] { speaker = GameObject::create("MusicCtrl")->addComponent<AudioSource>(); });
        // Half a second is 30 frames at the fixture's 60 a second, the length the frame counts
        // below are measured against.
        hit = synthesizeTone("hit", {.seconds = 0.5f});
        speaker->setClip(hit);
    }

    AudioSource* speaker = nullptr;
    std::shared_ptr<AudioClip> hit;
};

} // namespace

TEST_F(Sounds, ASoundPlaysForItsLengthOfRealTimeWhateverTheTimeScale) {
    Time::setTimeScale(0.1f);
    speaker->setVolume(0.3f);
    speaker->play();
    EXPECT_TRUE(speaker->isPlaying());
    // If the time scale counted, 29 frames would bring the position to about 0.048 seconds instead
    // of 0.483.
    step(29);
    EXPECT_TRUE(speaker->isPlaying());
    EXPECT_NEAR(speaker->time(), 29.0f / 60.0f, 1e-5f);
    // Frame 31 is past the end of the clip, which stops the source and sets its position back to
    // zero.
    step(2);
    EXPECT_FALSE(speaker->isPlaying());
    EXPECT_FLOAT_EQ(speaker->time(), 0.0f);
    EXPECT_TRUE(traced(R"("event":"sound_played","object":"MusicCtrl","clip":"hit","volume":0.3)"));
}

TEST_F(Sounds, PauseHoldsThePositionAndALoopPlaysOn) {
    speaker->play();
    step(12);
    speaker->pause();
    EXPECT_FALSE(speaker->isPlaying());
    // Twice the clip's length goes by, and the position stays at 12 / 60 = 0.2 seconds.
    step(60);
    EXPECT_NEAR(speaker->time(), 0.2f, 1e-5f);
    speaker->unPause();
    step(17); // 29 frames in: still short of the 30-frame clip's end
    EXPECT_TRUE(speaker->isPlaying());

    speaker->setLoop(true);
    step(24); // 53 frames: 23 into the second pass
    EXPECT_TRUE(speaker->isPlaying());
    EXPECT_NEAR(speaker->time(), 23.0f / 60.0f, 1e-4f);
    speaker->setPitch(2.0f);
    step(6); // twice as fast: 12 frames' worth, 5 into the third pass
    EXPECT_NEAR(speaker->time(), 5.0f / 60.0f, 1e-4f);
}

TEST_F(Sounds, TheOutputIsToldEveryStartPauseAndStop) {
    std::vector<std::string> log;
    AudioSystem::current().setOutput(std::make_unique<RecordingOutput>(log));
    speaker->play();
    step(6);
    speaker->pause();
    // A change made during a pause is still passed on to the voice, before it resumes.
    speaker->setVolume(0.25f);
    speaker->unPause();
    speaker->play(); // from the start, as a new voice
    step(3);
    std::vector<std::string> second;
    // A new output is told of the voice already playing and where it has got to: three frames in,
    // 0.05 seconds. The old one gets no stop, so its log ends with the second start.
    AudioSystem::current().setOutput(std::make_unique<RecordingOutput>(second));
    step(30); // runs out
    EXPECT_THAT(log, ElementsAre("start 1 hit volume 100% at 0%", "pause 1", "change 1 volume 25%",
                                 "resume 1", "stop 1", "start 2 hit volume 25% at 0%"));
    EXPECT_THAT(second, ElementsAre("start 2 hit volume 25% at 5%", "stop 2"));
}

TEST_F(Sounds, AGroupsVolumeScalesWhatTheOutputHearsOfItsSourcesOnly) {
    std::vector<std::string> log;
    AudioSystem::current().setOutput(std::make_unique<RecordingOutput>(log));
    auto* music = GameObject::create("Music")->addComponent<AudioSource>();
    music->setGroup(AudioGroup::Music);
    music->setClip(hit);
    music->setVolume(0.8f);
    music->play();
    speaker->setVolume(0.5f);
    speaker->play();
    // The music source's 0.8 times 0.5 gives the 40% sent for voice 1.
    AudioSystem::current().setGroupVolume(AudioGroup::Music, 0.5f);
    // Volumes above 1 are held at 1, so voice 2 stays at 50%, though a change is still sent. The
    // speaker was given no group and is scaled by this one.
    AudioSystem::current().setGroupVolume(AudioGroup::Effects, 1.5f);
    EXPECT_THAT(log, ElementsAre("start 1 hit volume 80% at 0%", "start 2 hit volume 50% at 0%",
                                 "change 1 volume 40%", "change 2 volume 50%"));
    EXPECT_FLOAT_EQ(music->volume(), 0.8f) << "the source keeps its own volume";
    EXPECT_FLOAT_EQ(AudioSystem::current().groupVolume(AudioGroup::Effects), 1.0f);
    // A silent group does not keep a sound from starting; it starts at volume 0.
    AudioSystem::current().setGroupVolume(AudioGroup::Effects, 0.0f);
    speaker->play();
    EXPECT_EQ(log.back(), "start 3 hit volume 0% at 0%");
    AudioSystem::current().setOutput(nullptr); // the log goes before the sources stop
}

TEST_F(Sounds, NothingPlaysByItselfUnlessAskedAndDeactivationStops) {
    GameObject* box = GameObject::create("Box");
    auto* quiet = box->addComponent<AudioSource>();
    quiet->setClip(hit);
    EXPECT_FALSE(quiet->isPlaying());
    quiet->setPlayOnAwake(true);
    // The object was already active when the flag was set, so it takes another activation to start
    // the sound.
    box->setActive(false);
    box->setActive(true);
    EXPECT_TRUE(quiet->isPlaying());
    box->setActive(false);
    EXPECT_FALSE(quiet->isPlaying());

    speaker->play();
    // Copied while the original plays: the copy shares the clip but not the playback.
    auto* copy = instantiate(*speaker);
    EXPECT_FALSE(copy->isPlaying()) << "a copied player is silent";
    EXPECT_EQ(copy->clip(), hit);
    speaker->setClip(synthesizeTone("bump", {}));
    EXPECT_FALSE(speaker->isPlaying()) << "a new clip stops the old one";
}

TEST_F(Sounds, TheClipsOfAFolderAreFoundByTheirNames) {
    auto bump = synthesizeTone("bump", {.frequency = 90.0f, .noise = 0.6f});
    // Added in the order hit, bump but listed as bump, hit, so the folder is sorted by name.
    addClipToFolder(runtime().resources(), "AudioCilp", hit);
    addClipToFolder(runtime().resources(), "AudioCilp", bump);
    std::vector<std::shared_ptr<AudioClip>> clips = Resources::loadAll<AudioClip>("AudioCilp");
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(clips[0]->name(), "bump");
    EXPECT_EQ(clips[1], hit);
    EXPECT_EQ(Resources::load<AudioClip>("AudioCilp/bump"), bump);
}

TEST(ToneSynthesis, AToneHasItsLengthStaysUnderItsVolumeAndIsTheSameEveryTime) {
    ToneDefinition thud{
        .frequency = 120.0f, .endFrequency = 60.0f, .seconds = 0.25f, .volume = 0.5f, .noise = 0.4f};
    auto clip = synthesizeTone("bump", thud);
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_NEAR(clip->length(), 0.25f, 1e-4f);
    // Compares sizes without sign, since the loudest sample may be a negative one.
    auto loudest = std::max_element(clip->samples().begin(), clip->samples().end(),
                                    [](std::int16_t a, std::int16_t b) { return std::abs(a) < std::abs(b); });
    // Half of the 16-bit full scale of 32768. The lower bound after it rules out a tone that is
    // nearly silent.
    EXPECT_LE(std::abs(*loudest), 16384);
    EXPECT_GT(std::abs(*loudest), 4000);
    EXPECT_EQ(clip->samples().front(), 0);
    // The noise has to repeat exactly as well, so the same definition gives the same samples.
    EXPECT_EQ(synthesizeTone("bump", thud)->samples(), clip->samples());
}
