/*
 * Checks that player settings go through Preferences into storage and come back after a restart.
 * Tests set values through Preferences, or write raw ones to PreferenceStore, then call relaunch()
 * and read again, so that the result does not rest on the earlier run. Out-of-range input, bad
 * stored values and the effect on the sound groups and the screen are covered as well.
 */
#include "core/Preferences.h"

#include "engine/audio/AudioSystem.h"
#include "engine/platform/Application.h"
#include "engine/platform/DataDirectoryFixture.h"
#include "engine/scene/SceneCatalog.h"
#include "engine/scene/SceneSystem.h"
#include "engine/storage/PreferenceStore.h"

#include <gtest/gtest.h>

namespace {

using engine::PreferenceStore;

class PlayerPreferences : public testing_support::DataDirectoryFixture {
protected:
    PlayerPreferences() { openScene(); }

    void relaunch() {
        restart();
        openScene();
    }

    void openScene() {
        runtime().catalog().add("Empty", [] {});
        runtime().scenes().load("Empty");
    }

    float groupVolume(engine::AudioGroup group) { return engine::AudioSystem::current().groupVolume(group); }
};

} // namespace

TEST_F(PlayerPreferences, AFreshStoreGivesTheDefaultsAndEverySettingSurvivesARestart) {
    EXPECT_EQ(Preferences::musicVolume(), 80);
    EXPECT_EQ(Preferences::soundVolume(), 100);
    EXPECT_FALSE(Preferences::fullScreen());
    EXPECT_EQ(Preferences::gameSpeed(), 100);
    EXPECT_FALSE(Preferences::skipCloseUps());
    EXPECT_TRUE(Preferences::confirmEndTurn());
    EXPECT_FALSE(Preferences::hintShown("PlayACard"));

    // Each value written here differs from its default above, so a setting that was not stored
    // would read as the default after the relaunch.
    Preferences::setMusicVolume(35);
    Preferences::setSoundVolume(0);
    Preferences::setFullScreen(true);
    Preferences::setGameSpeed(300);
    Preferences::setSkipCloseUps(true);
    Preferences::setConfirmEndTurn(false);
    Preferences::setHintShown("PlayACard");
    relaunch();
    EXPECT_EQ(Preferences::musicVolume(), 35);
    EXPECT_EQ(Preferences::soundVolume(), 0);
    EXPECT_TRUE(Preferences::fullScreen());
    EXPECT_EQ(Preferences::gameSpeed(), 300);
    EXPECT_TRUE(Preferences::skipCloseUps());
    EXPECT_FALSE(Preferences::confirmEndTurn());
    EXPECT_TRUE(Preferences::hintShown("PlayACard"));
    Preferences::forgetHint("PlayACard");
    EXPECT_FALSE(Preferences::hintShown("PlayACard"));
}

TEST_F(PlayerPreferences, SettersKeepToTheRange) {
    // Volumes are clamped to the nearer end of 0 to 100: 101 becomes 100 and -1 becomes 0.
    Preferences::setMusicVolume(101);
    EXPECT_EQ(Preferences::musicVolume(), 100);
    Preferences::setSoundVolume(-1);
    EXPECT_EQ(Preferences::soundVolume(), 0);
    Preferences::setGameSpeed(150);
    // A speed of 120 is not taken as given: the earlier 150 is still read afterwards.
    Preferences::setGameSpeed(120);
    EXPECT_EQ(Preferences::gameSpeed(), 150);
}

TEST_F(PlayerPreferences, ABadStoredValueGivesTheDefaultSaysSoOnceAndIsDropped) {
    struct Case {
        const char* key;
        int stored;
        int (*read)();
        int expected;
    };
    // Turns the bool getter into an int one; the unary plus in the table makes this captureless
    // lambda a plain function pointer.
    auto full = [] { return Preferences::fullScreen() ? 1 : 0; };
    const Case cases[] = {
        {"GameSpeed", 250, Preferences::gameSpeed, 100},
        {"GameSpeed", 0, Preferences::gameSpeed, 100},
        {"GameSpeed", 300, Preferences::gameSpeed, 300},
        {"MusicVolume", 101, Preferences::musicVolume, 80},
        {"MusicVolume", -1, Preferences::musicVolume, 80},
        {"MusicVolume", 100, Preferences::musicVolume, 100},
        {"SoundVolume", 0, Preferences::soundVolume, 0},
        {"SoundVolume", 1000, Preferences::soundVolume, 100},
        {"FullScreen", 2, +full, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + std::to_string(c.stored));
        // Written straight to the store, because the setters would keep such values out.
        PreferenceStore::setInt(c.key, c.stored);
        relaunch();
        EXPECT_EQ(c.read(), c.expected);
        // The second read must give the same value without a second report, as the count below
        // expects one line at most.
        EXPECT_EQ(c.read(), c.expected);
        // A row is bad when the value read differs from the one stored: 250 reads as 100, so one
        // line is traced and the key is gone; 300 reads as 300, so nothing is traced and the key
        // stays.
        const bool bad = c.expected != c.stored;
        EXPECT_EQ(tracedCount(std::string("the preference \\\"") + c.key + "\\\" holds " +
                              std::to_string(c.stored)),
                  bad ? 1 : 0);
        EXPECT_EQ(PreferenceStore::hasKey(c.key), !bad);
    }
}

TEST_F(PlayerPreferences, VolumesReachTheSoundGroupsAndFullScreenIsStoredAsItChanges) {
    Preferences::setMusicVolume(40);
    relaunch();
    Preferences::applyAndKeep();
    // A stored 40 of 100 becomes a group volume of 0.4; the sound volume was not set, so its
    // default of 100 gives 1.0.
    EXPECT_FLOAT_EQ(groupVolume(engine::AudioGroup::Music), 0.4f);
    EXPECT_FLOAT_EQ(groupVolume(engine::AudioGroup::Effects), 1.0f);
    // Once applyAndKeep() has run, a setter reaches its group without another call.
    Preferences::setSoundVolume(25);
    EXPECT_FLOAT_EQ(groupVolume(engine::AudioGroup::Effects), 0.25f);
    EXPECT_FALSE(engine::Screen::fullScreen());
    // The change is made on the screen and not through Preferences, so it survives the relaunch
    // only if the applyAndKeep() above has it stored.
    engine::Screen::setFullScreen(true); // as F11 does
    relaunch();
    Preferences::applyAndKeep();
    EXPECT_TRUE(engine::Screen::fullScreen());
}
