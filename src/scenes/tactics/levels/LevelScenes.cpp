/*
 * Lays out the loading screen, the launcher and the two board scenes by creating objects and
 * wiring their components. Both level builders share buildLevelScene, which takes the board's size
 * and barriers from the LevelCtrl singleton and first prepares a level there if none fits the
 * scene. The launcher turns a table of entries into buttons, handing four to TestLoadGame and
 * giving the remaining one a SceneLink. Each scene also gets the pause menu, to which the level
 * scenes pass restart and settings actions.
 */
#include "scenes/tactics/levels/LevelScenes.h"

#include "core/GameConfig.h"
#include "core/GameStart.h"
#include "core/LevelCtrl.h"
#include "core/TestLoadGame.h"
#include "engine/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneCatalog.h"
#include "engine/scene/SceneSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "feedback/ScreenFeedback.h"
#include "presentation/SettingUI.h"
#include "scenes/SceneKit.h"
#include "scenes/effects/EffectResources.h"
#include "scenes/menu/PauseMenu.h"
#include "scenes/tactics/cards/HandRow.h"
#include "scenes/tactics/fighters/FighterTemplates.h"
#include "scenes/tactics/levels/Arena.h"
#include "scenes/tactics/presentation/Presentation.h"
#include "tactics/board/GameCtrl.h"
#include "tactics/presentation/TacticsInput.h"

#include <array>
#include <memory>
#include <string>

namespace scenes::tactics {
namespace {

using engine::Color;
using engine::Vector2;

const Color Backdrop{0.09f, 0.1f, 0.14f};
const Color BarTrack{0.22f, 0.24f, 0.3f};
const Color BarFill{0.95f, 0.62f, 0.2f};
const Color LauncherButton{0.25f, 0.4f, 0.7f};
const Color LauncherButtonSoon{0.25f, 0.27f, 0.32f};

engine::GameObject* fullScreenBackdrop(engine::Transform* canvas) {
    return makeImage("Backdrop", canvas, stretched(), Backdrop)->gameObject();
}

// The cards are drawn for tall phone screens; on the landscape reference screen they are kept
// small enough that the near cells of the board stay in view above the hand.
constexpr float HandScale = 0.6f;

// A null slot means the launcher component has no field for the scene, and the button gets a
// SceneLink instead.
struct LauncherEntry {
    const char* label;
    const char* scene;
    engine::Ref<engine::Button>* slot; // the launcher's own button, if it has one for the scene
};

// Loads its scene when the button on its object is clicked.
class SceneLink final : public engine::Component {
public:
    // Read at the click and not in start(), so it can be assigned after addComponent.
    std::string scene;

    void start() override {
        if (auto* button = getComponent<engine::Button>()) {
            button->onClick.add(this, &SceneLink::go);
        }
    }
    void go() { engine::SceneManager::loadSceneAsync(scene); }
};

// A game whose scene this build does not hold shows, greyed out, that it is still to come.
engine::Button* launcherButton(const LauncherEntry& entry, engine::Transform* canvas, float y) {
    // Asks the running build's catalog, so an entry becomes playable once its scene is registered,
    // without a change here.
    const bool playable = engine::Runtime::current().catalog().contains(entry.scene);
    const std::string label = playable ? entry.label : std::string(entry.label) + " (SOON)";
    engine::Button* button = makeButton(entry.scene, canvas, centredOn({0.5f, y}, {520, 76}), label,
                                        playable ? LauncherButton : LauncherButtonSoon);
    // A greyed-out button still goes into its slot or gets its SceneLink; being non-interactable
    // is what keeps it from loading a missing scene.
    button->setInteractable(playable);
    return button;
}

// The level has to be settled before anything is built, because camera, arena and board are all
// sized from the same shape. The camera rig is kept for the timeline, which needs it together with
// the canvas.
void buildLevelScene(int openedDirectlyAs, float fieldOfView) {
    LevelCtrl* levels = LevelCtrl::Instance();
    // Opened directly (or over a level of the other board), the scene plays its own level, so
    // the HUD and the saved progress name the level that is open.
    const std::string scene = LevelCtrl::sceneNameOf(openedDirectlyAs);
    // Fewer than two sizes means no level has been prepared. Otherwise the current level stays if
    // it belongs to this scene: level 3 is odd and plays in Level_1 as it is, while level 2 found
    // there is replaced by level 1.
    if (levels->GridsList.size() < 2 || LevelCtrl::sceneNameOf(levels->curLevel) != scene) {
        levels->curLevel = openedDirectlyAs;
        levels->setLevelConf(openedDirectlyAs);
    }
    // Rows come first, then columns; swapping them would turn a board that is not square.
    BoardShape shape{levels->GridsList[0], levels->GridsList[1]};

    engine::GameObject* camera = buildCameraRig(shape, fieldOfView);
    buildArena(shape);
    buildBoard(shape, levels->barriarGrids);

    engine::GameObject* controller = engine::GameObject::create("GameCtrl");
    controller->addComponent<GameCtrl>();
    buildAiCtrl();
    buildMusicCtrl("bgm");
    buildEffectCtrl();
    engine::GameObject::create("FPSCtrl")->addComponent<FPSCtrl>();

    engine::GameObject* canvas = makeCanvas("Canvas");
    buildHandRow(canvas->transform(), HandScale);
    buildBoardAids(*canvas->transform());
    buildTacticsHud(*canvas->transform());
    buildPlayAids(*canvas->transform());
    buildTacticsTimeLine(*canvas, *camera);
    // The actions look up their singletons when chosen and capture nothing, so they hold no
    // pointer into the scene being built.
    PauseMenu& menu = addPauseMenu({.restart = [] { LevelCtrl::Instance()->reLoadCurLevel(); },
                                    .settings = [] {
                                        // The settings screen may not exist at that moment; the
                                        // choice then does nothing.
                                        if (SettingUI::instance) {
                                            SettingUI::instance->show();
                                        }
                                    }});
    // Asks the tactics input about escape first; without an instance the answer is false, so the
    // scene makes no claim to the key.
    menu.sceneTakesEscape = [] { return TacticsInput::instance && TacticsInput::instance->escape(); };
}

} // namespace

void buildLoadingScene() {
    engine::GameObject* canvas = makeCanvas("Canvas");
    fullScreenBackdrop(canvas->transform());
    const Vector2 titleAt{0.5f, 0.6f};
    const Vector2 barAt{0.5f, 0.35f};
    makeText("Title", canvas->transform(), centredOn(titleAt, {800, 120}), "BRAWL", 96, BarFill);
    makeImage("BarTrack", canvas->transform(), centredOn(barAt, {620, 36}), BarTrack);
    // 600 by 24 inside the 620 by 36 track, so the track shows as a rim of 10 pixels at the ends
    // and 6 above and below.
    engine::Image* bar = makeImage("ProgressBar", canvas->transform(), centredOn(barAt, {600, 24}), BarFill);
    bar->setType(engine::Image::Type::Filled);
    // Starts empty; GameStart receives the bar below.
    bar->setFillAmount(0.0f);
    auto* loader = engine::GameObject::create("GameStart")->addComponent<GameStart>();
    loader->progressBar = bar;
    addPauseMenu();
}

void buildLauncherScene() {
    engine::GameObject* canvas = makeCanvas("Canvas");
    fullScreenBackdrop(canvas->transform());
    makeText("Title", canvas->transform(), centredOn({0.5f, 0.88f}, {800, 90}), "Choose a game", 56);
    // Created before the table, whose slots hold the addresses of this component's fields.
    auto* launcher = engine::GameObject::create("TestLoadGame")->addComponent<TestLoadGame>();
    // As a player knows them; the strike game's variants differ in how the striker closes in.
    const std::array<LauncherEntry, 5> entries{{{"CARD TACTICS", "Loading", nullptr},
                                                {"STRIKE: STANDOFF", "Game3", &launcher->btn1},
                                                {"STRIKE: CHARGE", "Game2", &launcher->btn2},
                                                {"THROWING", "Game5", &launcher->btn3},
                                                {"STRIKE: RUNNER", "Game4", &launcher->btn4}}};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Heights are fractions of the canvas: 0.72, 0.59, 0.46, 0.33 and 0.20 for the five
        // entries. A sixth would land at 0.07, close to the bottom edge.
        const float y = 0.72f - 0.13f * static_cast<float>(i);
        engine::Button* button = launcherButton(entries[i], canvas->transform(), y);
        // Slots go by address, not by position in the table, so entries can be reordered without
        // rewiring the launcher.
        if (entries[i].slot) {
            *entries[i].slot = button;
        } else {
            button->gameObject()->addComponent<SceneLink>()->scene = entries[i].scene;
        }
    }
    addPauseMenu();
}

void addLevelConfig(engine::ResourceStore& resources) {
    resources.addAsset<GameConfig>("GameData", [] {
        auto config = std::make_shared<GameConfig>();
        // Keys are level numbers as text, values the scene names.
        config->_SceneLevelData = {{"1", "Level_1"}, {"2", "Level_2"}};
        return config;
    });
}

void buildLevel1Scene() { buildLevelScene(1, 62.0f); }

// The larger board gets a wider view on top of a greater distance: the rig stands 8.5 units off
// for 4 x 4 and 11 for 6 x 6.
void buildLevel2Scene() { buildLevelScene(2, 68.0f); }

} // namespace scenes::tactics
