#pragma once

#include <array>
#include <string_view>

// The player's settings, kept in the device's preference store from one run to the next: the
// music and sound volumes, the full-screen choice, and the tactics game's speed, close-ups,
// end-turn question and first-step hints. A stored value out of its range reads as the setting's
// default, is said so in one line and is dropped from the store.
class Preferences {
public:
    static constexpr int FullVolume = 100;
    // The game speeds, in percent of the normal speed.
    static constexpr std::array<int, 4> GameSpeeds{100, 150, 200, 300};

    // Percent, 0 to FullVolume; a value outside is clamped.
    static int musicVolume();
    static void setMusicVolume(int percent);
    static int soundVolume();
    static void setSoundVolume(int percent);
    static bool fullScreen();
    static void setFullScreen(bool fullScreen);
    // One of GameSpeeds; another value is ignored.
    static int gameSpeed();
    static void setGameSpeed(int percent);
    // Whether the slow-motion close-ups after the player's blows are left out.
    static bool skipCloseUps();
    static void setSkipCloseUps(bool skip);
    // Whether ending the turn with momentum and a playable card left asks first.
    static bool confirmEndTurn();
    static void setConfirmEndTurn(bool ask);
    // A hint shown once is remembered as a once-only record, until it is forgotten.
    static bool hintShown(std::string_view hint);
    static void setHintShown(std::string_view hint);
    static void forgetHint(std::string_view hint);

    // Gives the sound groups their volumes and the screen its full-screen choice, then keeps the
    // choice stored whenever it changes (F11 included) for the rest of the run.
    static void applyAndKeep();
};
