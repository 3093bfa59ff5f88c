#include "scenes/tactics/levels/LevelScenes.h"

#include "core/GameStart.h"
#include "core/LevelCtrl.h"
#include "core/TestLoadGame.h"
#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "feedback/ScreenFeedback.h"
#include "scenes/SceneKit.h"
#include "scenes/effects/EffectResources.h"
#include "scenes/tactics/cards/HandRow.h"
#include "scenes/tactics/fighters/FighterTemplates.h"
#include "scenes/tactics/levels/Arena.h"
#include "scenes/tactics/presentation/Presentation.h"
#include "tactics/board/GameCtrl.h"

#include <algorithm>

namespace scenes::tactics {
namespace {

using engine::Color;
using engine::Vector2;

const Color Backdrop{0.09f, 0.1f, 0.14f};
const Color BarTrack{0.22f, 0.24f, 0.3f};
const Color BarFill{0.95f, 0.62f, 0.2f};
const Color LauncherButton{0.25f, 0.4f, 0.7f};

engine::GameObject* fullScreenBackdrop(engine::Transform* canvas) {
    return makeImage("Backdrop", canvas, stretched(), Backdrop)->gameObject();
}

// The cards are sized for tall phone screens; a short landscape window gets smaller ones, so
// the near cells of the board stay in view above the hand.
float handScale() {
    float portrait = static_cast<float>(engine::Screen::height()) / static_cast<float>(engine::Screen::width());
    return std::clamp(portrait, 0.55f, 1.0f);
}

void buildLevelScene(int openedDirectlyAs, float fieldOfView) {
    LevelCtrl* levels = LevelCtrl::Instance();
    if (levels->GridsList.size() < 2) {
        levels->setLevelConf(openedDirectlyAs);
    }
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
    buildHandRow(canvas->transform(), handScale());
    buildTacticsHud(*canvas->transform());
    buildTacticsTimeLine(*canvas, *camera);
}

} // namespace

void buildLoadingScene() {
    engine::GameObject* canvas = makeCanvas("Canvas");
    fullScreenBackdrop(canvas->transform());
    const Vector2 titleAt{0.5f, 0.6f};
    const Vector2 barAt{0.5f, 0.35f};
    makeText("Title", canvas->transform(), centredOn(titleAt, {800, 120}), "BRAWL", 96, BarFill);
    makeImage("BarTrack", canvas->transform(), centredOn(barAt, {620, 36}), BarTrack);
    engine::Image* bar = makeImage("ProgressBar", canvas->transform(), centredOn(barAt, {600, 24}), BarFill);
    bar->setType(engine::Image::Type::Filled);
    bar->setFillAmount(0.0f);
    auto* loader = engine::GameObject::create("GameStart")->addComponent<GameStart>();
    loader->progressBar = bar;
}

void buildLauncherScene() {
    engine::GameObject* canvas = makeCanvas("Canvas");
    fullScreenBackdrop(canvas->transform());
    makeText("Title", canvas->transform(), centredOn({0.5f, 0.85f}, {800, 100}), "Choose a game", 56);
    auto* launcher = engine::GameObject::create("TestLoadGame")->addComponent<TestLoadGame>();
    const char* labels[] = {"Game3", "Game2", "Game5", "Game4"};
    engine::Ref<engine::Button>* slots[] = {&launcher->btn1, &launcher->btn2, &launcher->btn3, &launcher->btn4};
    for (int i = 0; i < 4; ++i) {
        float y = 0.65f - 0.14f * static_cast<float>(i);
        *slots[i] = makeButton(labels[i], canvas->transform(), centredOn({0.5f, y}, {360, 80}), labels[i],
                               LauncherButton);
    }
}

void buildLevel1Scene() { buildLevelScene(1, 62.0f); }

void buildLevel2Scene() { buildLevelScene(2, 68.0f); }

} // namespace scenes::tactics
