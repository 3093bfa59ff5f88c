#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "scenes/tactics/presentation/Icons.h"
#include "scenes/tactics/presentation/Presentation.h"
#include "scenes/tactics/presentation/ScreenParts.h"
#include "scenes/tactics/presentation/Widgets.h"
#include "tactics/presentation/GameUICtrl.h"
#include "tactics/presentation/GameoverUICtrl.h"
#include "tactics/presentation/SettingUI.h"
#include "tactics/presentation/TipUICtrl.h"

namespace scenes {
namespace presentation {
namespace {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::Transform;
using widgets::Place;

constexpr engine::Vector2 Middle{0.5f, 0.5f};
constexpr engine::Vector2 Top{0.5f, 1.0f};
constexpr engine::Vector2 Bottom{0.5f, 0.0f};
constexpr engine::Vector2 TopRight{1.0f, 1.0f};

engine::Toggle* musicToggle(Transform& window) {
    widgets::label("MusicLabel", window, {Middle, Middle, {-70, 40}, {200, 60}}, "MUSIC",
                   {36, Color::white(), TextAnchor::MiddleLeft});
    engine::Image* box =
        widgets::panel("MusicToggle", window, {Middle, Middle, {120, 40}, {72, 72}}, palette::Backing);
    engine::Image* mark = widgets::panel("Checkmark", *box->transform(), {Middle, Middle, {}, {60, 60}},
                                         Color::white(), icons::check());
    mark->setRaycastTarget(false);
    auto* toggle = box->gameObject()->addComponent<engine::Toggle>();
    toggle->graphic = mark;
    return toggle;
}

// The two panels of the result screen; the ending cut-scene shows one of them.
GameObject* resultPanel(const std::string& name, Transform& screen, Color color) {
    engine::Image* panel = widgets::panel(name, screen, {Middle, Middle, {}, {600, 520}}, color);
    panel->gameObject()->setActive(false);
    return panel->gameObject();
}

void winPanel(GameoverUICtrl& result, Transform& screen) {
    GameObject* panel = resultPanel("WinPanel", screen, Color{0.12f, 0.22f, 0.16f, 0.96f});
    Transform& root = *panel->transform();
    result.winPanel = panel;
    result.sceneLevelText_WIN =
        widgets::label("WinLevel", root, {Top, Top, {0, -30}, {560, 50}}, "", {36, Color::white()});
    result.describeText_WIN =
        widgets::label("WinDescribe", root, {Top, Top, {0, -90}, {560, 80}}, "", {64, palette::Gold});
    widgets::panel("EnemyIcon", root, {Middle, Middle, {-150, 10}, {64, 64}}, Color::white(), icons::enemy())
        ->setRaycastTarget(false);
    result.enemyCountText = widgets::label("EnemyCount", root, {Middle, Middle, {-60, 10}, {110, 64}}, "",
                                           {48, Color::white(), TextAnchor::MiddleLeft});
    widgets::panel("AwardIcon", root, {Middle, Middle, {60, 10}, {64, 64}}, Color::white(), icons::coin())
        ->setRaycastTarget(false);
    result.awardCoinText = widgets::label("AwardCoin", root, {Middle, Middle, {160, 10}, {130, 64}}, "",
                                          {48, palette::Gold, TextAnchor::MiddleLeft});
    result.nextBtn =
        widgets::button("NextBtn", root, {Bottom, Bottom, {0, 40}, {260, 90}}, palette::Go, "NEXT");
}

void losePanel(GameoverUICtrl& result, Transform& screen) {
    GameObject* panel = resultPanel("LosePanel", screen, Color{0.26f, 0.12f, 0.12f, 0.96f});
    Transform& root = *panel->transform();
    result.losePanel = panel;
    result.sceneLevelText_LOSE =
        widgets::label("LoseLevel", root, {Top, Top, {0, -30}, {560, 50}}, "", {36, Color::white()});
    result.describeText_LOSE = widgets::label("LoseDescribe", root, {Top, Top, {0, -120}, {560, 80}}, "",
                                              {56, Color{1.0f, 0.45f, 0.4f, 1.0f}});
    result.restartBtn =
        widgets::button("RestartBtn", root, {Bottom, Bottom, {0, 40}, {260, 90}}, palette::Action, "RESTART");
}

} // namespace

void buildTipLine(Transform& canvas) {
    GameObject* root = widgets::group("TipUI", canvas, widgets::fill());
    auto* tip = root->addComponent<TipUICtrl>();
    engine::Image* backing = widgets::panel("TipText", *root->transform(),
                                            {Middle, Middle, {0, 200}, {640, 72}}, palette::Backing);
    backing->setRaycastTarget(false);
    auto* text = backing->gameObject()->addComponent<engine::Text>();
    text->setFontSize(32);
    text->setColor(Color::white());
    text->setAlignment(TextAnchor::MiddleCenter);
    text->setRaycastTarget(false);
    tip->tipText = text;
    backing->gameObject()->setActive(false);
}

void buildSettingsPanel(Transform& canvas, GameUICtrl& hud) {
    GameObject* root = widgets::group("SettingUI", canvas, widgets::fill());
    auto* settings = root->addComponent<SettingUI>();
    settings->openBtn =
        widgets::button("OpenBtn", *root->transform(), {TopRight, TopRight, {-16, -12}, {72, 72}},
                        palette::Neutral, "", icons::gear());
    stopsCameraWhileTouched(*settings->openBtn->gameObject(), hud);

    // The dim layer takes every touch while the panel is open, so the board stays still.
    engine::Image* dim = widgets::panel("SettingsPanel", *root->transform(), widgets::fill(), palette::Dim);
    settings->bg = dim->gameObject();
    Transform& window =
        *widgets::panel("Window", *dim->transform(), {Middle, Middle, {}, {520, 440}}, palette::Window)
             ->transform();
    widgets::label("Title", window, {Top, Top, {0, -24}, {400, 60}}, "SETTINGS", {40, Color::white()});
    settings->closeBtn = widgets::button("CloseBtn", window, {TopRight, TopRight, {-12, -12}, {64, 64}},
                                         palette::Action, "", icons::cross());
    settings->bgMusic = musicToggle(window);
    settings->upLevelBtn = widgets::button("UpLevelBtn", window, {Bottom, Bottom, {-125, 40}, {220, 80}},
                                           palette::Neutral, "PREV LEVEL");
    settings->nextLevelBtn = widgets::button("NextLevelBtn", window, {Bottom, Bottom, {125, 40}, {220, 80}},
                                             palette::Neutral, "NEXT LEVEL");
    settings->bg->setActive(false);
}

void buildResultScreen(Transform& canvas) {
    // Revealed by the ending cut-scenes through its canvas group; until then it is invisible and
    // lets every touch through.
    engine::Image* dim = widgets::panel("GameOverUI", canvas, widgets::fill(), palette::Dim);
    auto* result = dim->gameObject()->addComponent<GameoverUICtrl>();
    result->cg = dim->gameObject()->addComponent<engine::CanvasGroup>();
    result->cg->setAlpha(0.0f);
    result->cg->setInteractable(false);
    result->cg->setBlocksRaycasts(false);
    winPanel(*result, *dim->transform());
    losePanel(*result, *dim->transform());
}

} // namespace presentation

void buildTacticsHud(engine::Transform& canvas) {
    GameUICtrl& hud = presentation::buildHudWidgets(canvas);
    presentation::buildTipLine(canvas);
    presentation::buildSettingsPanel(canvas, hud);
    presentation::buildResultScreen(canvas);
}

} // namespace scenes
