/*
 * Runs an in-game menu with two views, the main panel and the settings, of which at most one is
 * shown by the menu's own steps. Opening either way stops the game clock, and close is the way out
 * that starts it again, so the commands that leave the menu call it first. Builders make the views
 * switched off and bind their buttons to the PauseMenu's methods. The component sits on the canvas
 * and not on a view, so it goes on hearing Esc while both are hidden. A separate overlay follows
 * the window's focus and leaves the clock alone.
 */
#include "scenes/menu/PauseMenu.h"

#include "core/PreferencePanel.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneSystem.h"
#include "engine/storage/SaveStore.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "feedback/MusicCtrl.h"
#include "scenes/SceneKit.h"

#include <array>
#include <string>
#include <utility>

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;

constexpr const char* LauncherScene = "Launcher";
// Read when no sound controller is alive and written at each switch, so the choice outlasts the
// scene.
constexpr const char* MusicKey = "BgMusicPlay";
// Above every canvas of the games' scenes; the focus overlay above the menu.
constexpr int MenuSortingOrder = 100;
constexpr int OverlaySortingOrder = 110;

const Color Dim{0.0f, 0.0f, 0.0f, 0.6f};
const Color Window{0.15f, 0.17f, 0.23f, 0.97f};
const Color Plain{0.30f, 0.36f, 0.48f, 1.0f};
const Color Leave{0.62f, 0.24f, 0.2f, 1.0f};
const Color Gold{1.0f, 0.82f, 0.25f, 1.0f};

// A live controller's state wins over the saved one; with neither, music counts as wanted.
bool musicWanted() {
    if (MusicCtrl::instance) {
        return MusicCtrl::instance->isBgPlay;
    }
    return engine::SaveStore::getBool(MusicKey, true);
}

engine::Button* menuButton(const char* name, Transform* window, float y, const char* label, Color color,
                           PauseMenu* menu, void (PauseMenu::*handler)()) {
    engine::Button* button = makeButton(name, window, pinned(Top, {0, y}, {360, 64}), label, color);
    button->onClick.add(menu, handler);
    return button;
}

engine::Text* rowLabel(const char* name, Transform* window, float y, const char* text) {
    engine::Text* label = makeText(name, window, pinned(Middle, {-90, y}, {260, 56}), text, 30);
    label->setAlignment(engine::TextAnchor::MiddleLeft);
    return label;
}

// The menu's own settings: the music switch, saved as the games save it, the music and sound
// volumes and the full-screen choice.
GameObject* settingsView(PauseMenu& menu, Transform* canvas) {
    engine::Image* dim = makeImage("PauseSettings", canvas, stretched(), Dim);
    Transform* window = makeImage("Window", dim->transform(), centredOn(Middle, {560, 460}), Window)->transform();
    makeText("Title", window, pinned(Top, {0, -20}, {380, 56}), "SETTINGS", 40);
    rowLabel("MusicLabel", window, 110, "MUSIC");
    engine::Image* box = makeImage("MusicToggle", window, pinned(Middle, {150, 110}, {56, 56}), Plain);
    // Kept on the menu because PauseMenu handles this switch itself; the volumes and the
    // full-screen toggle go to the PreferencePanel instead.
    menu.music = box->gameObject()->addComponent<engine::Toggle>();
    menu.music->graphic = makeImage("Check", box->transform(), centredOn(Middle, {34, 34}), Color::white());
    auto* preferences = dim->gameObject()->addComponent<PreferencePanel>();
    rowLabel("MusicVolumeLabel", window, 40, "MUSIC VOLUME");
    preferences->musicVolume = makeSlider("MusicVolume", window, pinned(Middle, {150, 40}, {180, 22}), Plain, Gold);
    rowLabel("SoundVolumeLabel", window, -30, "SOUND VOLUME");
    preferences->soundVolume = makeSlider("SoundVolume", window, pinned(Middle, {150, -30}, {180, 22}), Plain, Gold);
    rowLabel("FullScreenLabel", window, -100, "FULL SCREEN");
    preferences->fullScreen = makeToggle("FullScreen", window, pinned(Middle, {150, -100}, {56, 56}), Plain, Color::white());
    // Going back is simply open again: it hides this view and shows the main panel while the clock
    // stays stopped.
    menuButton("BackBtn", window, -376, "BACK", Plain, &menu, &PauseMenu::open);
    // Switched off once it is built, so the scene begins without it.
    dim->gameObject()->setActive(false);
    return dim->gameObject();
}

GameObject* menuView(PauseMenu& menu, Transform* canvas) {
    engine::Image* dim = makeImage("PausePanel", canvas, stretched(), Dim);
    Transform* window = makeImage("Window", dim->transform(), centredOn(Middle, {440, 540}), Window)->transform();
    makeText("Title", window, pinned(Top, {0, -20}, {380, 60}), "GAME MENU", 44);
    struct Entry {
        const char* name;
        const char* label;
        Color color;
        void (PauseMenu::*handler)();
    };
    const std::array<Entry, 5> entries{{{"ResumeBtn", "RESUME", Plain, &PauseMenu::resume},
                                        {"RestartBtn", "RESTART LEVEL", Plain, &PauseMenu::restart},
                                        {"SettingsBtn", "SETTINGS", Plain, &PauseMenu::settings},
                                        {"LauncherBtn", "ALL GAMES", Plain, &PauseMenu::backToLauncher},
                                        {"QuitBtn", "QUIT", Leave, &PauseMenu::quit}}};
    // Buttons are 64 high and step by 84, which leaves gaps of 20: the five sit at -100, -184,
    // -268, -352 and -436. A sixth would land at -520 and need a window taller than 540.
    float y = -100;
    for (const Entry& entry : entries) {
        menuButton(entry.name, window, y, entry.label, entry.color, &menu, entry.handler);
        y -= 84;
    }
    dim->gameObject()->setActive(false);
    return dim->gameObject();
}

GameObject* overlayCanvas(const char* name, int sortingOrder) {
    GameObject* canvas = makeCanvas(name);
    canvas->getComponent<engine::Canvas>()->setSortingOrder(sortingOrder);
    return canvas;
}

} // namespace

// True for the settings view as well, so a caller that must tell the two apart has to look at
// settingsPanel first.
bool PauseMenu::isOpen() const {
    return (panel && panel->activeSelf()) || (settingsPanel && settingsPanel->activeSelf());
}

// Also the way back from the settings, so it may run while the menu is already open; pausing again
// then changes nothing.
void PauseMenu::open() {
    if (settingsPanel) {
        settingsPanel->setActive(false);
    }
    if (panel) {
        panel->setActive(true);
    }
    engine::Time::setPaused(true);
}

// Hides whichever view is up and starts the clock, even if neither was showing.
void PauseMenu::close() {
    for (GameObject* view : {panel.get(), settingsPanel.get()}) {
        if (view) {
            view->setActive(false);
        }
    }
    engine::Time::setPaused(false);
}

void PauseMenu::resume() { close(); }

// Closing first means that neither the scene's own restart nor the reload begins with the clock
// stopped. The scene's action replaces the reload; it doesn't run before it.
void PauseMenu::restart() {
    close();
    if (actions.restart) {
        actions.restart();
    } else {
        engine::SceneManager::loadSceneAsync(engine::SceneManager::getActiveScene().name());
    }
}

// A scene with settings of its own gets them with the menu closed and the clock running, so it
// must pause for itself if it needs to. The menu's own view only swaps with the panel and the
// pause holds.
void PauseMenu::settings() {
    if (actions.settings) {
        close();
        actions.settings();
        return;
    }
    if (panel) {
        panel->setActive(false);
    }
    if (settingsPanel) {
        settingsPanel->setActive(true);
    }
    if (music) {
        // Set silently, because a notification would run onMusicToggle and so start or stop the
        // music just by showing the view.
        music->setIsOnWithoutNotify(musicWanted());
    }
}

void PauseMenu::backToLauncher() {
    close();
    engine::SceneManager::loadSceneAsync(LauncherScene);
}

void PauseMenu::quit() {
    close();
    engine::Application::quit();
}

void PauseMenu::start() {
    if (music) {
        music->onValueChanged.add(this, &PauseMenu::onMusicToggle);
    }
}

void PauseMenu::update() {
    if (!engine::Input::getKeyDown(engine::KeyCode::Escape)) {
        return;
    }
    // Tested before isOpen, which is true here too; in the other order Esc would close the whole
    // menu instead of stepping back to the panel.
    if (settingsPanel && settingsPanel->activeSelf()) {
        open();
    } else if (isOpen()) {
        close();
    } else if (!sceneTakesEscape || !sceneTakesEscape()) {
        open();
    }
}

// Lifts the pause only when this menu is showing, so closing a scene with the menu shut leaves the
// clock as it is.
void PauseMenu::onDestroy() {
    // The scene is going: the next one starts unpaused.
    if (isOpen()) {
        engine::Time::setPaused(false);
    }
}

// The music changes at once if a controller is alive. The choice is saved in either case, so it
// also holds when set in a scene without one.
void PauseMenu::onMusicToggle(bool on) {
    if (MusicCtrl* controller = MusicCtrl::instance.get()) {
        if (on) {
            controller->PlayBGaudio();
        } else {
            controller->StopBGaudio();
        }
    }
    engine::SaveStore::setBool(MusicKey, on);
}

void PausedOverlay::start() { engine::Application::focusChanged().add(this, &PausedOverlay::onFocus); }

// Matches the add in start: the application's event outlives this object and would otherwise keep
// a handler to it.
void PausedOverlay::onDestroy() { engine::Application::focusChanged().remove(this, &PausedOverlay::onFocus); }

void PausedOverlay::onFocus(bool focused) {
    if (shade) {
        // Only the shade is switched, so regaining the focus doesn't end a pause the menu holds.
        shade->setActive(!focused);
    }
}

PauseMenu& addPauseMenu(PauseActions actions) {
    GameObject* canvas = overlayCanvas("PauseMenu", MenuSortingOrder);
    // The component comes before its views, because their buttons bind to it and settingsView
    // fills in its music toggle.
    auto& menu = *canvas->addComponent<PauseMenu>();
    menu.actions = std::move(actions);
    menu.panel = menuView(menu, canvas->transform());
    menu.settingsPanel = settingsView(menu, canvas->transform());

    GameObject* overlay = overlayCanvas("PausedOverlay", OverlaySortingOrder);
    // Placed on the canvas, which stays active, and not on the shade, which is off most of the
    // time and has to be switched on from outside.
    auto* paused = overlay->addComponent<PausedOverlay>();
    engine::Image* shade = makeImage("Shade", overlay->transform(), stretched(), Dim);
    makeText("PausedText", shade->transform(), centredOn(Middle, {600, 140}), "Paused", 96);
    paused->shade = shade->gameObject();
    shade->gameObject()->setActive(false);
    return menu;
}

} // namespace scenes
