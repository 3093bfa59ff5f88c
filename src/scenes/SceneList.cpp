/*
 * Ties scene names to the functions that build them, gathers the resources, starts computer play
 * and words the account of a run. Names are the links between these parts: startAutoPlayer
 * compares the active scene's name with names that addScenes registers, and demoSummary finds the
 * player by the object name given to it there. A renamed scene or object therefore has to be
 * changed in each of those places. Starting computer play reads the active scene, so that scene
 * must be loaded first.
 */
#include "scenes/SceneList.h"

#include "assets/SoundClips.h"
#include "core/GameData.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/Runtime.h"
#include "engine/input/InputScriptPlayer.h"
#include "engine/scene/SceneCatalog.h"
#include "engine/scene/SceneSystem.h"
#include "engine/time/Clock.h"
#include "scenes/DemoReport.h"
#include "scenes/tactics/demo/AutoPlayer.h"
#include "scenes/camera/CameraDemoScene.h"
#include "scenes/curve/CurveDemoScene.h"
#include "scenes/tools/RecorderDemoScene.h"
#include "scenes/tools/ToolsDemoScene.h"
#include "scenes/demo/DemoScene.h"
#include "scenes/effects/EffectResources.h"
#include "scenes/strike/StrikeScenes.h"
#include "scenes/tactics/fighters/FighterTemplates.h"
#include "scenes/tactics/levels/LevelScenes.h"
#include "scenes/tactics/presentation/Presentation.h"
#include "scenes/throw/ThrowAutoPlayer.h"
#include "scenes/throw/ThrowScene.h"

#include <stdexcept>

namespace scenes {
namespace {

// Pairs a scene's registered name with the function that returns its input script as text; the
// function is called only when that scene is the active one.
struct DemoTour {
    std::string_view scene;
    std::string_view (*script)();
};

// What the demo scenes play by themselves when the computer plays.
constexpr DemoTour DemoTours[] = {
    {"CurveDemo", curveDemoTour},
    {"RecorderDemo", recorderDemoTour},
    {"ToolsDemo", toolsDemoTour},
};

} // namespace

// Has to be one of the names registered in addScenes.
std::string_view firstScene() { return "Loading"; }

void addScenes(engine::SceneCatalog& catalog) {
    catalog.add("Loading", tactics::buildLoadingScene);
    catalog.add("Level_1", tactics::buildLevel1Scene);
    catalog.add("Level_2", tactics::buildLevel2Scene);
    catalog.add("Launcher", tactics::buildLauncherScene);
    catalog.add("Game2", strike::buildGame2Scene);
    catalog.add("Game3", strike::buildGame3Scene);
    catalog.add("Game4", strike::buildGame4Scene);
    catalog.add("Game5", throwing::buildGame5Scene);
    catalog.add("CameraDemo", buildCameraDemoScene);
    catalog.add("CurveDemo", buildCurveDemoScene);
    catalog.add("RecorderDemo", buildRecorderDemoScene);
    catalog.add("ToolsDemo", buildToolsDemoScene);
    catalog.add("Demo", buildDemoScene);
}

void addResources(engine::ResourceStore& resources) {
    assets::addSoundClips(resources);
    addDemoResources(resources);
    addEffectResources(resources);
    tactics::addFighterResources(resources);
    tactics::addLevelConfig(resources);
    addTacticsCutScenes(resources);
    strike::addStrikeResources(resources);
}

// Picks the player once, from the scene active at the time of the call. Tours are tried first,
// then the strike scenes, then Game5; a scene that none of these tests claims gets the tactics
// AutoPlayer. Each branch returns, so only one kind of player is started per call.
void startAutoPlayer() {
    const std::string& scene = engine::SceneManager::getActiveScene().name();
    for (const DemoTour& tour : DemoTours) {
        if (tour.scene == scene) {
            auto parsed = engine::parseInputScript(tour.script());
            // The parse result holds either an error or a script. Tours come from the program's
            // own code, so one that does not parse is thrown as a logic error naming its scene;
            // past this check the script alternative is certain to be there and can be moved out.
            if (const auto* error = std::get_if<engine::InputScriptError>(&parsed)) {
                throw std::logic_error("the tour of " + scene + ": " + error->describe());
            }
            engine::startInputScript(engine::Runtime::current(), std::get<engine::InputScript>(std::move(parsed)));
            return;
        }
    }
    if (strike::isStrikeScene(scene)) {
        strike::startStrikeAutoPlayer();
        return;
    }
    if (scene == "Game5") {
        engine::GameObject* thrower = engine::GameObject::create("ThrowAutoPlayer");
        // Keeps the player's object alive when another scene is loaded, which would otherwise
        // destroy it and end the automatic play.
        engine::dontDestroyOnLoad(thrower);
        thrower->addComponent<throwing::ThrowAutoPlayer>();
        return;
    }
    // demoSummary looks the object up by this exact name; with another name the lines about the
    // levels would drop out without an error.
    engine::GameObject* player = engine::GameObject::create("AutoPlayer");
    engine::dontDestroyOnLoad(player);
    player->addComponent<AutoPlayer>();
}

// An empty optional means that the scene has no report, which a caller can tell apart from a
// report whose text is empty.
std::optional<std::string> sceneReport(std::int64_t frames) {
    if (const DemoReport* report = findDemoReport()) {
        return report->summary(frames);
    }
    return std::nullopt;
}

namespace {

std::string describe(const AutoPlayer::LevelResult& result) {
    using Outcome = AutoPlayer::LevelResult::Outcome;
    std::string line = "  level " + std::to_string(result.level) + ": ";
    // Only a count of one is worded "turn"; zero reads "0 turns".
    std::string turns = std::to_string(result.turns) + (result.turns == 1 ? " turn" : " turns");
    std::string hp = std::to_string(result.hp) + " HP";
    switch (result.outcome) {
    case Outcome::won:
        return line + "won in " + turns + " with " + hp + " left";
    case Outcome::lost:
        return line + "lost in " + turns;
    // Leaves the switch for the return at the end, which also covers a value outside the three
    // named outcomes.
    case Outcome::playing:
        break;
    }
    return line + "still in play after " + turns + ", with " + hp;
}

} // namespace

// Joins a heading, one line per level result and a closing line. The time is cut to whole seconds,
// so 12.9 is shown as 12. The closing line has no line break of its own, unlike those before it.
std::string demoSummary(std::int64_t frames) {
    std::string summary = "brawl demo: " + std::to_string(frames) + " frames (" +
                          std::to_string(static_cast<int>(engine::Time::time())) + " s of play)\n";
    engine::GameObject* object = engine::GameObject::find("AutoPlayer");
    // Without an AutoPlayer object, as when a tour or the Game5 player was started, the level
    // lines are left out and the heading and closing line remain.
    if (auto* player = object ? object->getComponent<AutoPlayer>() : nullptr) {
        for (const AutoPlayer::LevelResult& result : player->results()) {
            summary += describe(result) + "\n";
        }
    }
    GameData* data = GameData::Instance();
    return summary + "  now on level " + std::to_string(data->GetSceneLevel()) + " with " +
           std::to_string(data->GetCoin()) + " coins";
}

} // namespace scenes
