/*
 * Builds a small fight in memory and gives tests the means to place fighters and read what
 * happened. The constructor fills the resource store, makeBoard creates the scene, and spawnUser
 * and spawnEnemy then put fighters on its cells, so they have to be called in that order. Triggers
 * and sounds are not asked of the components but read back from the runtime's trace, by object and
 * clip name. Those names therefore have to be unique within a test.
 */
#pragma once

#include "engine/anim/Animator.h"
#include "engine/anim/RagdollUtility.h"
#include "engine/audio/ClipFolder.h"
#include "engine/audio/ToneSynthesis.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/ui/Text.h"
#include "feedback/EffectCtrl.h"
#include "feedback/MusicCtrl.h"
#include "feedback/ScreenFeedback.h"
#include "scenes/SceneKit.h"
#include "scenes/effects/EffectResources.h"
#include "scenes/tactics/fighters/FighterTemplates.h"
#include "scenes/tactics/presentation/Presentation.h"
#include "support/RuntimeFixture.h"
#include "tactics/board/GameCtrl.h"
#include "tactics/board/GridsCtrl.h"
#include "tactics/fighters/AiBehavour.h"
#include "tactics/fighters/Player.h"
#include "tactics/presentation/GameoverUICtrl.h"
#include "tactics/presentation/TimeLineCtrl.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace testing_support {

// A board whose cell [r, c] stands at (c, 0, -r), fighters made from the real templates, and the
// real round controller with its start-up step held back: the tests place the fighters and start
// the turns themselves. The result screen and cut-scene controllers are there for it to call, and
// the sound, effect and shake services with the sounds and the blood the fighters ask for.
class FighterFixture : public RuntimeFixture {
protected:
    // Runs before any scene exists, since makeBoard and spawn look up their prefabs and effects in
    // this store.
    FighterFixture() {
        engine::ResourceStore& store = runtime().resources();
        scenes::tactics::addFighterResources(store);
        scenes::addEffectResources(store);
        for (const char* name : {"hit", "bump", "run", "move"}) {
            // Short generated tones stand in for sound files; their names are what sounds() and
            // soundTime() look for.
            engine::addClipToFolder(store, "AudioCilp", engine::synthesizeTone(name, {.seconds = 0.2f}));
        }
    }

    // Call this before anything else in the fixture: the pointers to the board, controller and
    // camera are null until it has run.
    void makeBoard(int rows, int columns) {
        loadScene("Fight", [&] {
            board = engine::GameObject::create("Grids")->addComponent<GridsCtrl>();
            board->x = rows;
            board->y = columns;
            for (int r = 0; r < rows; ++r) {
                GridList row;
                for (int c = 0; c < columns; ++c) {
                    // Names count from 1 along the rows: on a 4 by 4 board [2,1] is called "10",
                    // from 2 * 4 + 1 + 1.
                    row.push_back(makeCell(std::to_string(r * columns + c + 1), r, c));
                }
                board->gridList.push_back(row);
            }
            game = engine::GameObject::create("GameCtrl")->addComponent<GameCtrl>();
            // Switched off while the scene is still being built, before its start-up step could
            // place fighters of its own.
            game->setEnabled(false);
            scenes::buildTacticsHud(*scenes::makeCanvas("Canvas")->transform());
            timeline = makeTimeLine();
            camera = engine::GameObject::create("Main Camera");
            // The tag marks it as the main camera for code that looks it up that way.
            camera->setTag("MainCamera");
            camera->addComponent<engine::Camera>();
            scenes::addShakeCamera(*camera);
            scenes::buildMusicCtrl("");
            scenes::buildEffectCtrl();
        });
        // Published here too, so the round controller can report whatever their creation step does.
        gameover = GameoverUICtrl::instance.get();
        TimeLineCtrl::instance = timeline;
    }

    // The result is dereferenced at once, so the cell must lie on the board. Doors are kept in a
    // separate list and are reached through the reference that door() returns.
    Grid& at(int r, int c) { return *board->GetGrid(r, c); }
    void barrier(int r, int c) {
        // A barrier is recorded twice, as the cell's type and in the board's list, and the two
        // have to agree.
        at(r, c).setGridType(GridType::barrier, nullptr);
        board->barriarGrids.push_back(&at(r, c));
    }
    Grid& door(int r, int c) {
        // A door is an extra cell that is not added to gridList, so its coordinates may lie
        // outside the rectangle, such as [1,5] on a board of five columns.
        Grid* cell = makeCell("door", r, c);
        cell->gridTypee = GridType::door;
        board->doorGrids.push_back(cell);
        return *cell;
    }

    // Placed as the round controller places them: the cell marked, then initInfo and initGrid.
    Player* spawnUser(int r, int c) {
        Player* user = spawn("Prefabs/Player", "User", r, c, GridType::player);
        // The user has id 0 and 45 hit points; the last argument is false for the user and true
        // for enemies.
        user->initInfo(0, 45, 0, 0, false);
        user->initGrid(&at(r, c));
        game->mPlayer = user;
        return user;
    }
    Player* spawnEnemy(int r, int c) {
        // Ids start at 1 and follow the order of spawning, which gives the names "Enemy1",
        // "Enemy2" and so on that tests look for in the trace.
        int id = static_cast<int>(game->enemyList.size()) + 1;
        Player* enemy = spawn("Prefabs/Enemy", "Enemy" + std::to_string(id), r, c, GridType::enemy);
        // 25 hit points and an attack of 8, the numbers the tests calculate with.
        enemy->initInfo(id, 25, 0, 8, true);
        enemy->initGrid(&at(r, c));
        game->enemyList.push_back(enemy);
        // The order of this list is the order in which intents are expected, so enemies act in the
        // order they were spawned.
        game->curEnemyList.push_back(enemy);
        return enemy;
    }

    // Only the kind and the attack vary. The other values are fixed, so even a Dash is made with
    // CardType::attack.
    static CardRef card(CardEnum kind, int attack = 0) {
        return std::make_shared<Card>(1, kind, CardType::attack, "", 1, attack);
    }

    double now() { return runtime().clock().time(); }
    // Frames until at least `seconds` of game time have passed.
    void runFor(double seconds) { step(static_cast<int>(std::ceil(seconds / FrameStep - 1e-6))); }

    // The triggers set on an object's animator, in order.
    std::vector<std::string> triggersOf(const std::string& object) const {
        std::vector<std::string> found;
        // Matches the trace text literally, so it depends on event, object and trigger being
        // written side by side in this order. The closing quote after the object keeps "Enemy1"
        // from matching "Enemy10".
        const std::string prefix = R"("event":"animator_trigger","object":")" + object + R"(","trigger":")";
        for (const std::string& line : traceLines()) {
            if (auto at = line.find(prefix); at != std::string::npos) {
                std::size_t begin = at + prefix.size();
                // The name runs from the end of the prefix to the next quote.
                found.push_back(line.substr(begin, line.find('"', begin) - begin));
            }
        }
        return found;
    }
    // Game time at which an object's trigger was first set; negative when it never was.
    double triggerTime(const std::string& object, const std::string& trigger) const {
        // The quote at the end makes the match exact: looking for "slip" does not find
        // "slip_left".
        const std::string event =
            R"("event":"animator_trigger","object":")" + object + R"(","trigger":")" + trigger + '"';
        for (const std::string& line : traceLines()) {
            if (line.find(event) != std::string::npos) {
                // Skips the seven characters of the key; stod then reads the number and stops at
                // the first character that is not part of it.
                return std::stod(line.substr(line.find(R"("time":)") + 7));
            }
        }
        // Negative because zero is a possible time for a real event.
        return -1.0;
    }
    // The sounds played, by clip name, in order.
    std::vector<std::string> sounds() const {
        std::vector<std::string> found;
        const std::string key = R"("clip":")";
        for (const std::string& line : traceLines()) {
            // Other events are passed over, and a sound event is expected to carry a clip key.
            if (line.find(R"("event":"sound_played")") != std::string::npos) {
                std::size_t begin = line.find(key) + key.size();
                found.push_back(line.substr(begin, line.find('"', begin) - begin));
            }
        }
        return found;
    }
    // Game time at which a sound first played; negative when it never did.
    double soundTime(const std::string& clip) const {
        const std::string event = R"("event":"sound_played")";
        const std::string name = R"("clip":")" + clip + '"';
        for (const std::string& line : traceLines()) {
            // Event and clip are searched for separately, so they need not be neighbours in the
            // line, unlike the trigger search.
            if (line.find(event) != std::string::npos && line.find(name) != std::string::npos) {
                return std::stod(line.substr(line.find(R"("time":)") + 7));
            }
        }
        return -1.0;
    }
    static std::vector<engine::Ref<engine::GameObject>> bloodSprays() {
        return EffectCtrl::instance->sfxPool["BloodSplash"];
    }
    bool shaking() const { return camera->getComponent<ShakeCamera>()->isshakeCamera; }
    // True if the trigger was set at any time so far, not only lately. It goes by the object's
    // name, so renaming a fighter hides what it did before.
    bool fired(const Player& fighter, const std::string& trigger) const {
        for (const std::string& name : triggersOf(fighter.gameObject()->name())) {
            if (name == trigger) {
                return true;
            }
        }
        return false;
    }
    static bool inState(const Player& fighter, const char* state) {
        return fighter.animator->getCurrentAnimatorStateInfo(0).isName(state);
    }
    // Needs a ragdoll, so it cannot be called on a fighter whose ragdollUtility a test has set to
    // null.
    static bool isDown(const Player& fighter) { return fighter.ragdollUtility->isRagdollOn(); }
    // Compares addresses, so two enemies with equal values are still told apart.
    static bool inEnemyList(const GameCtrl& ctrl, const Player& enemy) {
        for (const engine::Ref<Player>& listed : ctrl.curEnemyList) {
            if (listed.get() == &enemy) {
                return true;
            }
        }
        return false;
    }
    // What the bar displays, which can lag behind hp until the bar is refreshed.
    static std::string shownHp(const Player& fighter) { return fighter.hpText->text(); }

    // The scene owns all of these; the fixture only points at them and never deletes them.
    GridsCtrl* board = nullptr;
    GameCtrl* game = nullptr;
    GameoverUICtrl* gameover = nullptr;
    TimeLineCtrl* timeline = nullptr;
    engine::GameObject* camera = nullptr;

private:
    Grid* makeCell(const std::string& name, int r, int c) {
        engine::GameObject* object = engine::GameObject::create(name);
        // Rows run towards negative z and columns towards positive x: [2,1] stands at (1, 0, -2).
        object->transform()->setPosition({static_cast<float>(c), 0.0f, -static_cast<float>(r)});
        auto* cell = object->addComponent<Grid>();
        cell->initXY(r, c);
        return cell;
    }

    // Every player the cut-scene controller may start, without content: they play nothing.
    static TimeLineCtrl* makeTimeLine() {
        engine::GameObject* object = engine::GameObject::create("TimeLineCtrl");
        auto* ctrl = object->addComponent<TimeLineCtrl>();
        // Each director sits on a child of its own under the controller, so they can be told apart
        // by name.
        auto director = [&](const char* name) {
            engine::GameObject* child = engine::GameObject::create(name);
            child->transform()->setParent(object->transform());
            return child->addComponent<engine::PlayableDirector>();
        };
        ctrl->playable_EndGame_WIN = director("EndGame_WIN");
        ctrl->playable_EndGame_LOSE = director("EndGame_LOSE");
        ctrl->playableJumpKick = director("JumpKick");
        for (const char* name : {"Slow0", "Slow1", "Slow2"}) {
            ctrl->playableSlowClips.push_back(director(name));
        }
        return ctrl;
    }

    Player* spawn(const char* prefab, const std::string& name, int r, int c, GridType type) {
        // Dereferenced below without a check: the path must be one that the constructor
        // registered.
        const engine::Prefab* found = engine::Resources::loadPrefab(prefab);
        engine::GameObject* object = engine::instantiate(*found);
        // The trace identifies fighters by this name, so it is set before the fighter does
        // anything.
        object->setName(name);
        // Marks the cell with the fighter's type and object; the callers then run initInfo and
        // initGrid, in that order.
        board->SetGrid(std::vector<int>{r, c}, type, object);
        return object->getComponent<Player>();
    }
};

} // namespace testing_support
