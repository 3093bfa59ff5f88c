/*
 * Checks the sound controller: a pool of players that grows when sounds overlap, delayed sounds,
 * and background music tied to a saved switch. The fixture stores three synthesized clips of half
 * a second, registers a level that builds the controller with one pool item, then loads it. Tests
 * call the controller and step frames of 1/60 s, so a clip runs out after about 30 frames. Loading
 * the level again builds a new controller, which is how the tests see a saved setting take effect.
 */
#include "feedback/MusicCtrl.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipFolder.h"
#include "engine/audio/ToneSynthesis.h"
#include "engine/platform/DataDirectoryFixture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneCatalog.h"
#include "engine/scene/SceneSystem.h"
#include "engine/storage/SaveStore.h"
#include "engine/time/Clock.h"

#include <gtest/gtest.h>

namespace {

using engine::AudioSource;

// A level scene with a sound controller: a looping background player and one pool item.
class Sounds : public testing_support::DataDirectoryFixture {
protected:
    Sounds() {
        engine::ResourceStore& store = runtime().resources();
        // The clips must be in the store before the level loads, because building the controller
        // looks up the background clip there.
        for (const char* name : {"hit", "timefreeze", "bgm"}) {
            engine::addClipToFolder(store, "AudioCilp", engine::synthesizeTone(name, {.seconds = 0.5f}));
        }
        runtime().catalog().add("Level", [] { buildController(); });
        loadLevel();
    }

    static void buildController() {
        engine::GameObject* object = engine::GameObject::create("MusicCtrl");
        // The background player sits on the controller's own object. No code here assigns
        // bgAudioSource, yet the tests expect it to be this source, the first in audioSources.
        auto* background = object->addComponent<AudioSource>();
        background->setClip(engine::Resources::load<engine::AudioClip>("AudioCilp/bgm"));
        background->setLoop(true);
        engine::GameObject* item = engine::GameObject::create("Item");
        item->transform()->setParent(object->transform());
        auto* pooled = item->addComponent<MusicItem>();
        pooled->audioSource = item->addComponent<AudioSource>();
        auto* music = object->addComponent<MusicCtrl>();
        music->items = {pooled};
    }

    void loadLevel() {
        runtime().scenes().load("Level");
        step();
    }
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            runtime().step(1.0 / 60.0);
        }
    }
    // Looked up anew on each call, because a reload replaces the controller and a reference kept
    // from before would be stale.
    static MusicCtrl& music() { return *MusicCtrl::instance; }
    static AudioSource& player(std::size_t index) { return *music().items.at(index)->audioSource; }
};

TEST_F(Sounds, OverlappingSoundsGrowThePoolAndALaterOneReusesASilentPlayer) {
    for (int i = 0; i < 3; ++i) {
        music().PlayAudioEffect("hit", 1.0f);
    }
    // The first sound takes the item built with the scene and the other two each add one.
    ASSERT_EQ(music().items.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(player(i).isPlaying()) << i;
        EXPECT_EQ(player(i).gameObject()->transform()->parent(), music().transform());
    }
    EXPECT_NE(&player(1), &player(0));
    // Forty frames are about 0.67 s, longer than the 0.5 s clips, so the three players are silent
    // and the first can be reused with a new clip and volume.
    step(40);
    music().PlayAudioEffect("timefreeze", 0.3f);
    EXPECT_EQ(music().items.size(), 3u);
    EXPECT_TRUE(player(0).isPlaying());
    EXPECT_EQ(player(0).clip()->name(), "timefreeze");
    EXPECT_FLOAT_EQ(player(0).volume(), 0.3f);
    EXPECT_FALSE(player(1).isPlaying());
}

TEST_F(Sounds, AnUnknownSoundDoesNothing) {
    music().PlayAudioEffect("nothing", 1.0f);
    music().PlayAudioEffect("nothing", 0.1f, 1.0f);
    // Twenty frames outlast the 0.1 s delay of the second call, so a delayed sound with an unknown
    // name is also seen to come to nothing.
    step(20);
    EXPECT_EQ(music().items.size(), 1u);
    EXPECT_FALSE(player(0).isPlaying());
    music().PlayBGaudio("nothing");
    EXPECT_EQ(music().bgAudioSource->clip()->name(), "bgm");
}

TEST_F(Sounds, ADelayedSoundWaitsItsDelayInGameTime) {
    engine::Time::setTimeScale(0.5f);
    music().PlayAudioEffect("hit", 0.5f, 1.0f);
    // In the form with three arguments the delay comes before the volume. At half speed a delay of
    // 0.5 s needs 60 frames: 55 frames give about 0.46 s of game time, and the 10 that follow
    // bring it to about 0.54 s.
    step(55);
    EXPECT_FALSE(player(0).isPlaying());
    step(10);
    EXPECT_TRUE(player(0).isPlaying());
}

TEST_F(Sounds, TheBackgroundMusicFollowsTheSavedSwitchAtTheNextSceneStart) {
    EXPECT_TRUE(music().isBgPlay);
    EXPECT_TRUE(music().bgAudioSource->isPlaying());
    EXPECT_EQ(music().bgAudioSource, music().audioSources.at(0));
    // The call saves the switch but leaves the running scene's isBgPlay as it was; the new value
    // is read when the level is loaded again.
    music().isBgMusicPlay(false);
    EXPECT_TRUE(music().isBgPlay);
    EXPECT_FALSE(engine::SaveStore::getBool("BgMusicPlay", true));
    loadLevel();
    EXPECT_FALSE(music().isBgPlay);
    EXPECT_FALSE(music().bgAudioSource->isPlaying());
    music().isBgMusicPlay(true);
    loadLevel();
    EXPECT_TRUE(music().bgAudioSource->isPlaying());
}

TEST_F(Sounds, TheBackgroundPlayerPausesStopsAndSwitchesClips) {
    AudioSource& background = *music().bgAudioSource;
    step(5);
    music().PauseBGaudio();
    EXPECT_FALSE(background.isPlaying());
    // A position above zero shows that pausing kept the place in the clip.
    EXPECT_GT(background.time(), 0.0f);
    music().PlayBGaudio("hit");
    EXPECT_EQ(background.clip()->name(), "hit");
    EXPECT_TRUE(background.isPlaying());
    music().StopBGaudio();
    EXPECT_FALSE(background.isPlaying());
}

} // namespace
