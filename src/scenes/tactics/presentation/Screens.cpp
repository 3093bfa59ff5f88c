/*
 * Builds the tip line, the settings panel and the result screen, and puts the whole tactics HUD
 * together. Each builder creates an object under the canvas, adds its controller and fills the
 * controller's fields with the widgets made. Settings rows common to every game are built here,
 * and a game may pass a function that adds its own column. The tip, the settings window and the
 * result panels start hidden, while their controllers sit on objects that stay active. The HUD has
 * to exist before the settings panel, which needs it for the camera hook.
 */
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "core/PreferencePanel.h"
#include "presentation/SettingUI.h"
#include "scenes/tactics/presentation/Icons.h"
#include "scenes/tactics/presentation/Presentation.h"
#include "scenes/tactics/presentation/ScreenParts.h"
#include "scenes/tactics/presentation/Widgets.h"
#include "tactics/presentation/FirstSteps.h"
#include "tactics/presentation/GameUICtrl.h"
#include "tactics/presentation/GameoverUICtrl.h"
#include "tactics/presentation/TipUICtrl.h"

namespace scenes {
namespace presentation {
namespace {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::Transform;


// The settings window's two columns, 380 pixels each, and its rows, from its middle.
constexpr float LeftColumn = -200.0f;
// With 380 pixels each, the columns cover -390 to -10 and 10 to 390, so 20 pixels stay free
// between them.
constexpr float RightColumn = 200.0f;
// Heights of the row centres, 70 apart with up as positive; both columns use the same index for
// the same height.
constexpr float Rows[] = {150.0f, 80.0f, 10.0f, -60.0f};
// Centred 70 pixels left of the column's middle, a label covers -185 to 45, and the controls start
// to the right of that.
constexpr engine::Vector2 RowLabel{230.0f, 50.0f};

void rowLabel(const std::string& name, Transform* window, engine::Vector2 at, const std::string& text) {
    makeText(name, window, pinned(Middle, {at.x - 70.0f, at.y}, RowLabel), text, 22)
        ->setAlignment(TextAnchor::MiddleLeft);
}

// The box covers 124 to 180 from the column's middle, inside its half width of 190. No on or off
// value is set here; the controller that receives the toggle has to do that.
engine::Toggle* toggleRow(const std::string& name, Transform* window, engine::Vector2 at, const std::string& text) {
    rowLabel(name + "Label", window, at, text);
    engine::Image* box = makeImage(name, window, pinned(Middle, {at.x + 152.0f, at.y}, {56, 56}), palette::Backing);
    auto* toggle = box->gameObject()->addComponent<engine::Toggle>();
    // The check mark is a child of the box and is handed over as the graphic, so the toggle can
    // show its state while the box stays visible.
    toggle->graphic =
        widgets::picture("Checkmark", box->transform(), pinned(Middle, {}, {46, 46}), icons::check());
    return toggle;
}

// The slider covers 56 to 180, which keeps 11 pixels from the label and lines its right edge up
// with the toggle boxes.
engine::Slider* sliderRow(const std::string& name, Transform* window, engine::Vector2 at, const std::string& text) {
    rowLabel(name + "Label", window, at, text);
    return makeSlider(name, window, pinned(Middle, {at.x + 118.0f, at.y}, {124, 22}), palette::Backing,
                      palette::Gold);
}

// Needs no separate label, since the caption is on the button itself; at 300 pixels it fits the
// 380-pixel column.
engine::Button* buttonRow(const std::string& name, Transform* window, engine::Vector2 at, const std::string& text) {
    return makeButton(name, window, pinned(Middle, at, {300, 56}), text, palette::Neutral);
}

// The player's own settings every game has: music and sound, and the window.
void preferenceRows(SettingUI& settings, PreferencePanel& panel, Transform* window, float column) {
    // The music switch belongs to SettingUI and the other rows to PreferencePanel, which is why
    // both are passed in.
    settings.bgMusic = toggleRow("MusicToggle", window, {column, Rows[0]}, "MUSIC");
    panel.musicVolume = sliderRow("MusicVolume", window, {column, Rows[1]}, "MUSIC VOLUME");
    panel.soundVolume = sliderRow("SoundVolume", window, {column, Rows[2]}, "SOUND VOLUME");
    panel.fullScreen = toggleRow("FullScreen", window, {column, Rows[3]}, "FULL SCREEN");
}

} // namespace

// Matches the SettingsRows type, so it can be passed to buildSettingsPanel. It fills the right
// column, which reaches 390 from the middle and so needs the 860-pixel window; the narrow one ends
// at 260.
void tacticsSettingsRows(PreferencePanel& panel, Transform& window) {
    panel.gameSpeed = buttonRow("GameSpeed", &window, {RightColumn, Rows[0]}, "");
    // The button is made with an empty caption, and its text component is looked up here so that
    // the panel can write the current speed into it.
    panel.gameSpeedLabel = panel.gameSpeed->gameObject()->getComponentInChildren<engine::Text>();
    panel.skipCloseUps = toggleRow("SkipCloseUps", &window, {RightColumn, Rows[1]}, "SKIP CLOSE-UPS");
    panel.confirmEndTurn = toggleRow("ConfirmEndTurn", &window, {RightColumn, Rows[2]}, "ASK TO END TURN");
    panel.hintsAgain = buttonRow("HintsAgain", &window, {RightColumn, Rows[3]}, "SHOW HINTS AGAIN");
    // Copies the list of hints into the panel, replacing what it held, so the panel needs no
    // knowledge of FirstSteps.
    panel.hints.assign(FirstSteps::Hints.begin(), FirstSteps::Hints.end());
}

namespace {

// The two panels of the result screen; the ending cut-scene shows one of them.
GameObject* resultPanel(const std::string& name, Transform* screen, Color color) {
    GameObject* panel = makeImage(name, screen, pinned(Middle, {}, {600, 520}), color)->gameObject();
    // Both panels start inactive, so making the screen visible is not enough: one of them has to
    // be switched on too.
    panel->setActive(false);
    return panel;
}

// Texts that depend on the result are left empty and stored in the screen's fields. The middle row
// reads from left to right: enemy icon from -182 to -118, its count from -115, coin icon from 28
// to 92, the award from 95.
void winPanel(GameOverScreen& result, Transform* screen, const std::string& nextLabel) {
    GameObject* panel = resultPanel("WinPanel", screen, Color{0.12f, 0.22f, 0.16f, 0.96f});
    Transform* root = panel->transform();
    result.winPanel = panel;
    result.sceneLevelText_WIN = makeText("WinLevel", root, pinned(Top, {0, -30}, {560, 50}), "", 36);
    result.describeText_WIN =
        makeText("WinDescribe", root, pinned(Top, {0, -90}, {560, 80}), "", 64, palette::Gold);
    widgets::picture("EnemyIcon", root, pinned(Middle, {-150, 10}, {64, 64}), icons::enemy());
    result.enemyCountText =
        makeText("EnemyCount", root, pinned(Middle, {-60, 10}, {110, 64}), "", 48);
    result.enemyCountText->setAlignment(TextAnchor::MiddleLeft);
    widgets::picture("AwardIcon", root, pinned(Middle, {60, 10}, {64, 64}), icons::coin());
    result.awardCoinText =
        makeText("AwardCoin", root, pinned(Middle, {160, 10}, {130, 64}), "", 48, palette::Gold);
    result.awardCoinText->setAlignment(TextAnchor::MiddleLeft);
    result.nextBtn =
        makeButton("NextBtn", root, pinned(Bottom, {0, 40}, {260, 90}), nextLabel, palette::Go);
}

// The losing side has no count or award, and its button restarts the level instead of leading on.
void losePanel(GameOverScreen& result, Transform* screen) {
    GameObject* panel = resultPanel("LosePanel", screen, Color{0.26f, 0.12f, 0.12f, 0.96f});
    Transform* root = panel->transform();
    result.losePanel = panel;
    result.sceneLevelText_LOSE = makeText("LoseLevel", root, pinned(Top, {0, -30}, {560, 50}), "", 36);
    result.describeText_LOSE = makeText("LoseDescribe", root, pinned(Top, {0, -120}, {560, 80}), "", 56,
                                        Color{1.0f, 0.45f, 0.4f, 1.0f});
    result.restartBtn = makeButton("RestartBtn", root, pinned(Bottom, {0, 40}, {260, 90}), "RESTART",
                                   palette::Action);
}

} // namespace

void buildTipLine(Transform& canvas) {
    GameObject* root = makeWidget("TipUI", &canvas, stretched());
    // The controller sits on the root, not on the backing, so it stays active while the tip is
    // hidden.
    auto* tip = root->addComponent<TipUICtrl>();
    engine::Image* backing = makeImage("TipText", root->transform(),
                                       pinned(Middle, {0, 200}, {640, 72}), palette::Backing);
    backing->setRaycastTarget(false);
    // Text and backing share one object, so switching the object of tipText hides or shows both.
    auto* text = backing->gameObject()->addComponent<engine::Text>();
    text->setFontSize(32);
    text->setColor(Color::white());
    text->setAlignment(TextAnchor::MiddleCenter);
    text->setRaycastTarget(false);
    tip->tipText = text;
    backing->gameObject()->setActive(false);
}

// gameRows may be null: then the window is narrow and the common rows stand in its middle.
void buildSettingsPanel(Transform& canvas, MainHud& hud, SettingsRows gameRows) {
    GameObject* root = makeWidget("SettingUI", &canvas, stretched());
    auto* settings = root->addComponent<SettingUI>();
    // A child of the root and not of the dim layer, so it remains on screen while the panel is
    // closed.
    settings->openBtn =
        widgets::iconButton("OpenBtn", root->transform(), pinned(TopRight, {-16, -12}, {72, 72}),
                            palette::Neutral, icons::gear());
    stopsCameraWhileTouched(*settings->openBtn->gameObject(), hud);

    // The dim layer takes every touch while the panel is open, so the board stays still.
    engine::Image* dim = makeImage("SettingsPanel", root->transform(), stretched(), palette::Dim);
    // The window is a child of this layer, so switching bg opens or closes the panel as a whole.
    settings->bg = dim->gameObject();
    // A game's own rows take a second column.
    const float width = gameRows ? 860.0f : 520.0f;
    // At 560 high the window reaches 280 above and below its middle; the rows span 178 to -88,
    // between the title and the level buttons.
    Transform* window =
        makeImage("Window", dim->transform(), pinned(Middle, {}, {width, 560}), palette::Window)
            ->transform();
    makeText("Title", window, pinned(Top, {0, -24}, {340, 60}), "SETTINGS", 40);
    settings->closeBtn =
        widgets::iconButton("CloseBtn", window, pinned(TopRight, {-12, -12}, {64, 64}),
                            palette::Action, icons::cross());
    // Added to the root next to SettingUI, so closing the panel does not switch it off.
    auto* preferences = root->addComponent<PreferencePanel>();
    preferenceRows(*settings, *preferences, window, gameRows ? LeftColumn : 0.0f);
    if (gameRows) {
        gameRows(*preferences, *window);
    }
    // The two level buttons cover -235 to -15 and 15 to 235, which fits even the 520-pixel window.
    settings->upLevelBtn = makeButton("UpLevelBtn", window, pinned(Bottom, {-125, 40}, {220, 80}),
                                      "PREV LEVEL", palette::Neutral);
    settings->nextLevelBtn = makeButton("NextLevelBtn", window, pinned(Bottom, {125, 40}, {220, 80}),
                                        "NEXT LEVEL", palette::Neutral);
    settings->bg->setActive(false);
}

// Returns the bare object so that each game can add its own kind of GameOverScreen before the
// widgets are built on it.
GameObject* buildResultBackdrop(Transform& canvas) {
    return makeImage("GameOverUI", &canvas, stretched(), palette::Dim)->gameObject();
}

// Until it is shown it is invisible and lets every touch through.
void buildResultWidgets(GameOverScreen& result, const std::string& nextLabel) {
    // The group's alpha and touch settings hold for everything under the screen, so the backdrop
    // and both panels need no hiding of their own.
    result.cg = result.gameObject()->addComponent<engine::CanvasGroup>();
    result.cg->setAlpha(0.0f);
    result.cg->setInteractable(false);
    result.cg->setBlocksRaycasts(false);
    winPanel(result, result.transform(), nextLabel);
    losePanel(result, result.transform());
}

// Revealed by the ending cut-scenes through its canvas group.
void buildResultScreen(Transform& canvas) {
    // The order is fixed: the backdrop provides the object, the controller is added to it, and the
    // widgets then go into that controller's fields.
    buildResultWidgets(*buildResultBackdrop(canvas)->addComponent<GameoverUICtrl>(), "NEXT");
}

} // namespace presentation

void buildTacticsHud(engine::Transform& canvas) {
    // Comes first because its result is needed for the settings panel, and because the parts
    // created after it are drawn above it.
    GameUICtrl& hud = presentation::buildHudWidgets(canvas);
    presentation::buildTipLine(canvas);
    presentation::buildSettingsPanel(canvas, hud, presentation::tacticsSettingsRows);
    presentation::buildResultScreen(canvas);
}

} // namespace scenes
