#include "scenes/tactics/levels/LevelScenes.h"

#include "core/GameStart.h"
#include "core/TestLoadGame.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "scenes/SceneKit.h"

namespace scenes::tactics {
namespace {

using engine::Color;
using engine::Vector2;

const Color Backdrop{0.09f, 0.1f, 0.14f};
const Color BarTrack{0.22f, 0.24f, 0.3f};
const Color BarFill{0.95f, 0.62f, 0.2f};
const Color LauncherButton{0.25f, 0.4f, 0.7f};

engine::GameObject* fullScreenBackdrop(engine::Transform* canvas) {
    return makeImage("Backdrop", canvas, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}}, Backdrop)->gameObject();
}

} // namespace

void buildLoadingScene() {
    engine::GameObject* canvas = makeCanvas("Canvas");
    fullScreenBackdrop(canvas->transform());
    makeText("Title", canvas->transform(), {{0.5f, 0.6f}, {0.5f, 0.6f}, {0.5f, 0.5f}, {}, {800, 120}}, "BRAWL", 96,
             BarFill);
    makeImage("BarTrack", canvas->transform(), {{0.5f, 0.35f}, {0.5f, 0.35f}, {0.5f, 0.5f}, {}, {620, 36}}, BarTrack);
    engine::Image* bar =
        makeImage("ProgressBar", canvas->transform(), {{0.5f, 0.35f}, {0.5f, 0.35f}, {0.5f, 0.5f}, {}, {600, 24}}, BarFill);
    bar->setType(engine::Image::Type::Filled);
    bar->setFillAmount(0.0f);
    auto* loader = engine::GameObject::create("GameStart")->addComponent<GameStart>();
    loader->progressBar = bar;
}

void buildLauncherScene() {
    engine::GameObject* canvas = makeCanvas("Canvas");
    fullScreenBackdrop(canvas->transform());
    makeText("Title", canvas->transform(), {{0.5f, 0.85f}, {0.5f, 0.85f}, {0.5f, 0.5f}, {}, {800, 100}},
             "Choose a game", 56);
    auto* launcher = engine::GameObject::create("TestLoadGame")->addComponent<TestLoadGame>();
    const char* labels[] = {"Game3", "Game2", "Game5", "Game4"};
    engine::Ref<engine::Button>* slots[] = {&launcher->btn1, &launcher->btn2, &launcher->btn3, &launcher->btn4};
    for (int i = 0; i < 4; ++i) {
        float y = 0.65f - 0.14f * static_cast<float>(i);
        *slots[i] = makeButton(labels[i], canvas->transform(), {{0.5f, y}, {0.5f, y}, {0.5f, 0.5f}, {}, {360, 80}},
                               labels[i], LauncherButton);
    }
}

} // namespace scenes::tactics
