#pragma once

#include "engine/scene/Component.h"

#include <functional>

namespace engine {
class GameObject;
class Toggle;
} // namespace engine

namespace scenes {

// What the pause menu's buttons do that belongs to the scene; what is left empty gets the
// default: restarting reloads the scene, and the settings are the menu's own (the music switch).
struct PauseActions {
    std::function<void()> restart;
    std::function<void()> settings;
};

// The menu Esc opens over any scene: the game clock stops while it is open, and it offers to
// resume, restart the level, open the settings, go back to the launcher or quit. Esc closes it
// again (or its settings view first).
class PauseMenu : public engine::Component {
public:
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::GameObject> settingsPanel;
    engine::Ref<engine::Toggle> music;
    PauseActions actions;
    // Asked first when Esc would open the menu: true when the scene took the key for itself, to
    // close something of its own.
    std::function<bool()> sceneTakesEscape;

    bool isOpen() const;
    void open();
    void close();

    void resume();
    void restart();
    void settings();
    void backToLauncher();
    void quit();

    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void onMusicToggle(bool on);
};

// Shows "Paused" over the frozen picture while the window has lost the focus.
class PausedOverlay : public engine::Component {
public:
    engine::Ref<engine::GameObject> shade;

    void start() override;
    void onDestroy() override;

private:
    void onFocus(bool focused);
};

// The pause menu and the "Paused" overlay, each on a canvas of its own above the scene's: one
// call in a scene's builder gives it both.
PauseMenu& addPauseMenu(PauseActions actions = {});

} // namespace scenes
