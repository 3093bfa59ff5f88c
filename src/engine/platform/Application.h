#pragma once

#include "engine/reactive/Event.h"

#include <filesystem>

namespace engine {

// Application-wide settings of the running runtime.
class Application {
public:
    static void setTargetFrameRate(int framesPerSecond);
    // -1 until a game sets one: the backend then paces at its own default.
    static int targetFrameRate();
    static void quit();
    static bool isQuitting();
    // Where the save store, the preferences and the device id live.
    static const std::filesystem::path& dataDirectory();
    static bool dataDirectoryKept();

    // Whether the game has the player's attention (its window has the focus). The backend holds
    // the game while it has not, and tells of each change through focusChanged, at once, even
    // though no frame runs while the game is held.
    static bool isFocused();
    static void setFocused(bool focused);
    static Event<bool>& focusChanged();

    // Whether the games' debug keys are on (off unless the player asks for them).
    static bool debugKeys();
};

// The drawing surface, in pixels. The backend keeps it in step with the window.
class Screen {
public:
    static int width();
    static int height();
    static void setCursorVisible(bool visible);
    static bool cursorVisible();
    // Whether the game fills the display. The window follows a change at its next frame (a game
    // without a window only remembers it); F11 in the window changes it the same way, and every
    // change is told through fullScreenChanged.
    static bool fullScreen();
    static void setFullScreen(bool fullScreen);
    static Event<bool>& fullScreenChanged();
};

struct ApplicationState {
    int targetFrameRate = -1;
    bool quitRequested = false;
    bool focused = true;
    Event<bool> focusChanged;
    bool debugKeys = false;
    std::filesystem::path dataDirectory;
    // False for a directory removed when the run ends (a headless run's throwaway one): its
    // stores need not wait for the disk, since nothing in it outlasts the run anyway.
    bool dataDirectoryKept = true;
    int screenWidth = 1280;
    int screenHeight = 720;
    bool cursorVisible = true;
    bool fullScreen = false;
    Event<bool> fullScreenChanged;
};

} // namespace engine
