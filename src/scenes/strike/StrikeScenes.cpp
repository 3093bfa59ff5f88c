#include "scenes/strike/StrikeScenes.h"

#include "engine/input/VirtualJoystick.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "feedback/ScreenFeedback.h"
#include "presentation/SettingUI.h"
#include "scenes/SceneKit.h"
#include "scenes/effects/EffectResources.h"
#include "scenes/menu/PauseMenu.h"
#include "scenes/strike/ArenaFence.h"
#include "scenes/strike/StrikeArena.h"
#include "scenes/strike/StrikeAutoPlayer.h"
#include "scenes/strike/StrikeCutScenes.h"
#include "scenes/strike/StrikeFighters.h"
#include "scenes/strike/StrikeHud.h"
#include "scenes/strike/StrikeReport.h"
#include "strike/Kelvane2/Classes.h"
#include "strike/Kelvane3/Classes.h"
#include "strike/Kelvane4/EffectCtrl.h"
#include "strike/Kelvane4/MusicCtrl.h"

#include <string>
#include <vector>

namespace scenes::strike {
namespace {

using engine::GameObject;
using engine::Vector3;
using Kelvane4::ArrowType;

struct EnemyPlace {
    Vector3 at;
    int id = 0;
};

// The authored data of one fight.
struct FightPlan {
    std::string caption;
    std::string howTo;
    Vector3 striker;
    Vector3 facing{0.0f, 0.0f, 1.0f};
    float runSpeed = 1.0f;
    float reach = 1.0f; // the striker's attack distance
    std::vector<EnemyPlace> enemies;
    int arrowWay = 1;
    ArrowType arrowType = ArrowType::UI;
    Vector3 cameraAt;
    Vector3 cameraLooksAt;
    Vector3 replayAt;
    Vector3 replayLooksAt;
};

constexpr float ArenaHalfSize = 14.0f;

// The scene of one variant's classes: the arena, the striker and its enemies (every one at 0 hit
// points), the camera rig that trails the striker, the replay and its viewpoint, sound and
// effects, the HUD, the result screen, "FIGHT!" and its opening cut-scene, and the fight's
// controller with its fighters.
template <class Game> struct BuiltFight {
    Game& game;
    Kelvane4::GameUICtrl& hud;
};

template <class Game, class Fighter, class Record, class Camera, class Music>
BuiltFight<Game> buildFight(const FightPlan& plan) {
    buildArena(ArenaHalfSize);
    Fighter* striker = addFighter<Fighter>(buildStrikerBody(plan.striker, plan.facing), false, 0);
    striker->runSpeed = plan.runSpeed;
    striker->attackDistance = plan.reach;
    auto* fence = GameObject::create("ArenaFence")->addComponent<ArenaFence>();
    fence->halfSize = ArenaHalfSize - 1.0f;
    fence->fighters = {striker->transform()};
    std::vector<engine::Ref<Kelvane4::Player>> enemies;
    for (std::size_t i = 0; i < plan.enemies.size(); ++i) {
        const EnemyPlace& place = plan.enemies[i];
        FighterBody body = buildEnemyBody("Enemy" + std::to_string(i + 1), place.at, plan.striker - place.at);
        enemies.emplace_back(addFighter<Fighter>(body, true, place.id));
    }

    GameObject* mainCamera = buildMainCamera(plan.cameraAt, plan.cameraLooksAt);
    auto* rig = mainCamera->addComponent<Camera>();
    rig->isFollw = true; // also for the watch of a fallen striker
    // Higher and farther back than the default, so the target ahead shows over the striker, and
    // quicker to catch up, so the slow motion does not leave the striker behind.
    rig->follwOffset = {0.0f, 4.2f, -3.8f};
    rig->moveSpeed = 3.0f;
    rig->rotateSpeed = 3.0f;
    addShakeCamera(*mainCamera);
    auto* replay = GameObject::create("RecordCtrl")->addComponent<Record>();
    replay->initCamera = buildMark("ReplayView", plan.replayAt, plan.replayLooksAt);

    buildMusicCtrl<Music>("bgm");
    buildEffectCtrl<Kelvane4::EffectCtrl>();
    GameObject::create("FPSCtrl")->addComponent<FPSCtrl>();
    GameObject::create("StrikeReport")->addComponent<StrikeReport>();

    GameObject* canvas = makeCanvas("Canvas");
    Kelvane4::GameUICtrl& hud = buildStrikeHud(*canvas->transform(), plan.caption, plan.howTo);
    buildStrikeResultScreen(*canvas->transform());
    buildFightBanner(*canvas->transform());
    buildStrikeTimeLine(*canvas, *mainCamera);
    addPauseMenu({.restart = {}, .settings = [] {
        if (SettingUI::instance) {
            SettingUI::instance->show();
        }
    }});

    auto& game = *GameObject::create("GameCtrl")->addComponent<Game>();
    game.mPlayer = striker;
    game.curEnemys = enemies;
    game.arrowWay = plan.arrowWay;
    game.arrowType = plan.arrowType;
    return {game, hud};
}

} // namespace

// Runs and steers; whoever it runs into is kicked. The nearest at the start is the one the
// replay re-enacts, and it is number 2: the replay's dash ends in the head grab.
void buildGame4Scene() {
    const FightPlan plan{
        .caption = "RUNNER",
        .howTo = "Hold to speed up, swipe or use the stick to steer",
        .striker = {0, 0, -6},
        .runSpeed = 3.0f,
        // A kick's length: a striker running past within it kicks.
        .reach = 1.5f,
        .enemies = {{{0.5f, 0, 0}, 2}, {{-5, 0, 4}, 1}, {{5, 0, 7}, 3}},
        .arrowWay = 2,
        .arrowType = ArrowType::UI,
        .cameraAt = {0, 2, -8},
        .cameraLooksAt = {0, 1, -6},
        .replayAt = {4.5f, 2.8f, -5.5f},
        .replayLooksAt = {0.2f, 0.8f, -2.5f},
    };
    auto fight = buildFight<Kelvane4::GameCtrl, Kelvane4::Player, Kelvane4::RecordCtrl, Kelvane4::CameraCtrl,
                            Kelvane4::MusicCtrl>(plan);
    fight.game.joystick = buildJoystick(fight.hud);
}

// Runs at the nearest enemy; the arrow over it sweeps once it is near: tap when it points down at
// the enemy, or take its knife.
void buildGame2Scene() {
    const FightPlan plan{
        .caption = "CHARGE",
        .howTo = "Tap when the arrow stands in the green",
        .striker = {0, 0, -8},
        .runSpeed = 2.0f,
        .enemies = {{{1, 0, -1}}, {{-5, 0, 3}}, {{4, 0, 7}}},
        .arrowWay = 2,
        .arrowType = ArrowType::UI,
        .cameraAt = {0, 2, -10},
        .cameraLooksAt = {0, 1, -8},
        .replayAt = {-6, 4.5f, -6},
        .replayLooksAt = {0, 0.5f, 1.5f},
    };
    buildFight<Kelvane2::GameCtrl, Kelvane2::Player, Kelvane2::RecordCtrl, Kelvane2::CameraCtrl, Kelvane2::MusicCtrl>(
        plan);
}

// Dashes to its stand mark once; its own arrow sweeps on the floor: tap when it points at an
// enemy.
void buildGame3Scene() {
    const FightPlan plan{
        .caption = "STANDOFF",
        .howTo = "Tap when your arrow points at an enemy",
        .striker = {0, 0, -3},
        .enemies = {{{0, 0, 3}}, {{-3.5f, 0, 2.5f}}, {{3.5f, 0, 4.5f}}},
        .arrowWay = 1,
        .arrowType = ArrowType::Player,
        .cameraAt = {0, 6.5f, -7.5f},
        .cameraLooksAt = {0, 0, 1.8f},
        .replayAt = {6.5f, 3.5f, -3.5f},
        .replayLooksAt = {0, 0.8f, 1.5f},
    };
    auto fight = buildFight<Kelvane3::GameCtrl, Kelvane3::Player, Kelvane3::RecordCtrl, Kelvane3::CameraCtrl,
                            Kelvane3::MusicCtrl>(plan);
    Kelvane3::GameCtrl& game = fight.game;
    game.playerBirthTran = buildMark("PlayerBirth", {0, 0, -3}, {0, 0, 3});
    game.playerMoveToTran = buildMark("PlayerMoveTo", {0, 0, -1}, {0, 0, 3});
}

void addStrikeResources(engine::ResourceStore& resources) {
    addStrikeCutScenes(resources);
}

bool isStrikeScene(std::string_view scene) {
    return scene == "Game2" || scene == "Game3" || scene == "Game4";
}

void startStrikeAutoPlayer() {
    engine::GameObject* player = GameObject::create("StrikeAutoPlayer");
    engine::dontDestroyOnLoad(player);
    player->addComponent<StrikeAutoPlayer>();
}

} // namespace scenes::strike
