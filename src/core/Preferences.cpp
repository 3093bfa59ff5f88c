/*
 * Reads and writes the player's preferences, with one Setting row per preference giving its key,
 * default and validity test. Getters go through read, so callers receive either a valid stored
 * value or the default. Setters store at once, and those for volume and full screen also pass the
 * value to the engine. applyAndKeep pushes the stored values to the engine and installs a
 * persistent component that records later full-screen changes.
 */
#include "core/Preferences.h"

#include "core/PersistentInstance.h"
#include "engine/audio/AudioSystem.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/scene/Component.h"
#include "engine/storage/PreferenceStore.h"

#include <algorithm>
#include <string>

using engine::PreferenceStore;

namespace {

// The fallback is returned without being tested, so it must itself satisfy valid.
struct Setting {
    const char* key;
    int fallback;
    bool (*valid)(int value);
    const char* range; // what a valid value is, for the line about a bad one
};

bool isPercent(int value) {
    return value >= 0 && value <= Preferences::FullVolume;
}
bool isSwitch(int value) {
    return value == 0 || value == 1;
}
bool isGameSpeed(int value) {
    return std::find(Preferences::GameSpeeds.begin(), Preferences::GameSpeeds.end(), value) !=
           Preferences::GameSpeeds.end();
}

constexpr Setting MusicVolume{"MusicVolume", 80, isPercent, "0 to 100"};
constexpr Setting SoundVolume{"SoundVolume", 100, isPercent, "0 to 100"};
constexpr Setting FullScreen{"FullScreen", 0, isSwitch, "0 or 1"};
constexpr Setting GameSpeed{"GameSpeed", 100, isGameSpeed, "100, 150, 200 or 300"};
constexpr Setting SkipCloseUps{"SkipCloseUps", 0, isSwitch, "0 or 1"};
constexpr Setting ConfirmEndTurn{"ConfirmEndTurn", 1, isSwitch, "0 or 1"};

int read(const Setting& setting) {
    if (!PreferenceStore::hasKey(setting.key)) {
        return setting.fallback;
    }
    int stored = PreferenceStore::getInt(setting.key);
    if (setting.valid(stored)) {
        return stored;
    }
    engine::Diagnostics::warning("the preference \"" + std::string(setting.key) + "\" holds " +
                                 std::to_string(stored) + ", not " + setting.range + ": the default " +
                                 std::to_string(setting.fallback) + " is used");
    // Deleting the bad value means the warning appears once, since the next read finds no key and
    // returns the default quietly.
    PreferenceStore::deleteKey(setting.key);
    return setting.fallback;
}

// The prefix keeps hint records apart from the settings, which share the same store.
std::string hintKey(std::string_view hint) {
    return "Hint_" + std::string(hint);
}

// Turns a percentage into the 0 to 1 scale of the group volumes, so 80 becomes 0.8.
float fraction(int percent) {
    return static_cast<float>(percent) / static_cast<float>(Preferences::FullVolume);
}

// Stores the full-screen choice as it changes, wherever the change comes from.
class FullScreenKeeper final : public engine::Component {
public:
    static inline engine::Ref<FullScreenKeeper> instance;
    // The subscription made here is undone in onDestroy, so the event does not keep calling a
    // destroyed component.
    void awake() override { engine::Screen::fullScreenChanged().add(this, &FullScreenKeeper::changed); }
    void onDestroy() override {
        engine::Screen::fullScreenChanged().remove(this, &FullScreenKeeper::changed);
    }
    void changed(bool fullScreen) { Preferences::setFullScreen(fullScreen); }
};

} // namespace

int Preferences::musicVolume() {
    return read(MusicVolume);
}

void Preferences::setMusicVolume(int percent) {
    // Values out of range are pulled to the nearest limit, so 130 is stored as 100; the engine
    // then gets the value read back from the store.
    PreferenceStore::setInt(MusicVolume.key, std::clamp(percent, 0, FullVolume));
    engine::AudioSystem::current().setGroupVolume(engine::AudioGroup::Music, fraction(musicVolume()));
}

int Preferences::soundVolume() {
    return read(SoundVolume);
}

void Preferences::setSoundVolume(int percent) {
    PreferenceStore::setInt(SoundVolume.key, std::clamp(percent, 0, FullVolume));
    engine::AudioSystem::current().setGroupVolume(engine::AudioGroup::Effects, fraction(soundVolume()));
}

bool Preferences::fullScreen() {
    return read(FullScreen) == 1;
}

void Preferences::setFullScreen(bool fullScreen) {
    // The key test matters when the choice equals the default: with nothing stored, fullScreen()
    // is already false, and an explicit false would otherwise not be written. Storing before the
    // screen call means a change event raised by that call finds the value in place and writes
    // nothing more.
    if (Preferences::fullScreen() != fullScreen || !PreferenceStore::hasKey(FullScreen.key)) {
        PreferenceStore::setInt(FullScreen.key, fullScreen ? 1 : 0);
    }
    engine::Screen::setFullScreen(fullScreen);
}

int Preferences::gameSpeed() {
    return read(GameSpeed);
}

void Preferences::setGameSpeed(int percent) {
    // A speed outside the list is ignored and the stored one stays, unlike the volumes, which are
    // clamped.
    if (isGameSpeed(percent)) {
        PreferenceStore::setInt(GameSpeed.key, percent);
    }
}

bool Preferences::skipCloseUps() {
    return read(SkipCloseUps) == 1;
}
void Preferences::setSkipCloseUps(bool skip) {
    PreferenceStore::setInt(SkipCloseUps.key, skip ? 1 : 0);
}
bool Preferences::confirmEndTurn() {
    return read(ConfirmEndTurn) == 1;
}
void Preferences::setConfirmEndTurn(bool ask) {
    PreferenceStore::setInt(ConfirmEndTurn.key, ask ? 1 : 0);
}

bool Preferences::hintShown(std::string_view hint) {
    // Hints have no Setting row: a missing key counts as 0, not shown, and any other number counts
    // as shown.
    return PreferenceStore::getInt(hintKey(hint), 0) != 0;
}
void Preferences::setHintShown(std::string_view hint) {
    PreferenceStore::setInt(hintKey(hint), 1);
}
void Preferences::forgetHint(std::string_view hint) {
    PreferenceStore::deleteKey(hintKey(hint));
}

void Preferences::applyAndKeep() {
    engine::AudioSystem& audio = engine::AudioSystem::current();
    audio.setGroupVolume(engine::AudioGroup::Music, fraction(musicVolume()));
    audio.setGroupVolume(engine::AudioGroup::Effects, fraction(soundVolume()));
    // Goes to the screen directly instead of through setFullScreen, which would store the default
    // as if it had been chosen.
    engine::Screen::setFullScreen(fullScreen());
    // Created last, so on the first call the keeper is not yet listening while the stored mode is
    // applied.
    persistentInstance(FullScreenKeeper::instance, "Preferences");
}
