/*
 * Turns a level into a cycle of rounds driven by curRound. start builds the board, places the
 * fighters and subscribes onRound; after the opening cut-scene waitToStartRound sets the enemy
 * round. onRound then readies the enemies and nextAiRound lets them act one at a time until none
 * is left, when nextRound hands over to the player. Card events call cardSelect and cardEndSelect,
 * which pay for a card and apply it to the chosen cells. removeEnemy and removeUser free the
 * fallen fighter's cell and bring up the result.
 */
#include "tactics/board/GameCtrl.h"

#include "camera/PlayerCameraControl.h"
#include "core/LevelCtrl.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/scene/Collaborators.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/time/Random.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/ui/Text.h"
#include "feedback/EffectCtrl.h"
#include "tactics/board/GridsCtrl.h"
#include "tactics/cards/CardGo.h"
#include "tactics/cards/CardsCtrl.h"
#include "tactics/cards/mDemoEvent.h"
#include "tactics/fighters/AiBehavour.h"
#include "tactics/fighters/Player.h"
#include "tactics/presentation/GameUICtrl.h"
#include "tactics/presentation/GameoverUICtrl.h"
#include "tactics/presentation/ObstacleDeal.h"
#include "tactics/presentation/TimeLineCtrl.h"
#include "tactics/presentation/TipUICtrl.h"
#include "telemetry/TolvarDot.h"

#include <algorithm>
#include <cassert>
#include <string>

using engine::GameObject;

namespace {

// Returns null when the template is missing, and then leaves placedOn untouched, so the caller
// must check the fighter before using the cell. placedOn itself becomes null when the coordinates
// are too few or off the board.
Player* spawnFighter(const char* prefabPath, const std::vector<int>& cell, GridType type, Grid** placedOn) {
    const engine::Prefab* prefab = engine::Resources::loadPrefab(prefabPath);
    if (!prefab) {
        engine::Diagnostics::error(std::string("the fighter template \"") + prefabPath + "\" is missing");
        return nullptr;
    }
    GameObject* object = engine::instantiate(*prefab);
    *placedOn = GridsCtrl::Instance->SetGrid(cell, type, object);
    return object->getComponent<Player>();
}

} // namespace

void GameCtrl::awake() { Instance = this; }

// The round needs its board, its hand and the player's fighter; the screens, cut-scenes and
// effects around it are used where the scene has them.
void GameCtrl::start() {
    engine::requireCollaborators(*this,
                                 {{"GridsCtrl", GridsCtrl::Instance}, {"CardsCtrl", CardsCtrl::Instance}});
    LevelCtrl::Instance();
    // The cells must exist before playersInit1, since SetGrid finds nothing to place a fighter on
    // in an empty board.
    GridsCtrl::Instance->init();
    playersInit1();
    // Checked only now because playersInit1 has just made the fighter; the lines below use mPlayer
    // without a test.
    engine::requireCollaborators(*this, {{"mPlayer (the fighter made from \"Prefabs/Player\")", mPlayer}});
    if (ObstacleDeal::instance) {
        ObstacleDeal::instance->target = mPlayer->gameObject();
    }
    apSubscription_ = mPlayer->curAP.subscribe([](const int& ap) {
        if (GameUICtrl::instance && GameUICtrl::instance->APText) {
            GameUICtrl::instance->APText->setText(std::to_string(ap));
        }
    });
    // Subscribed before the delayed start so that the first enemy round is not missed. curRound is
    // still none here, a value for which onRound does nothing.
    roundSubscription_ = curRound.subscribe([this](const roundEnum& round) { onRound(round); });
    if (GameUICtrl::instance) {
        GameUICtrl::instance->hideUserInfoUI();
    }
    // Without an opening cut-scene the wait is zero.
    float opening = 0.0f;
    if (TimeLineCtrl::instance && TimeLineCtrl::instance->playable_StartGame) {
        opening = static_cast<float>(TimeLineCtrl::instance->playable_StartGame->duration());
    }
    startRoutine(waitToStartRound(opening));
    mDemoEvent::cardSelectEvent.add(this, &GameCtrl::cardSelect);
    mDemoEvent::cardEndSelectEvent.add(this, &GameCtrl::cardEndSelect);
    TolvarDot::report(TolvarDot::mEventEnum::firstGameLevel1);
}

void GameCtrl::update() {
    // A debug aid on keyboards, off unless the player turns the debug keys on.
    if (engine::Application::debugKeys() && engine::Input::getKeyDown(engine::KeyCode::Q)) {
        AddEnemy();
    }
}

engine::Routine GameCtrl::waitToStartRound(float time) {
    co_await engine::wait(time);
    SetCurRound(roundEnum::enemy);
}

void GameCtrl::playersInit1() {
    LevelCtrl* level = LevelCtrl::Instance();
    Grid* cell = nullptr;
    mPlayer = spawnFighter("Prefabs/Player", level->myPlayerGrid, GridType::player, &cell);
    if (mPlayer) {
        mPlayer->initInfo(0, 45, 0, 0, false);
        mPlayer->initGrid(cell);
    }
    // Only the living list is reset and later shrunk; enemyList keeps fallen enemies too.
    curEnemyList = {};
    for (std::size_t i = 0; i < level->enemyGrids.size(); ++i) {
        Player* enemy = spawnFighter("Prefabs/Enemy", level->enemyGrids[i], GridType::enemy, &cell);
        if (!enemy) {
            continue;
        }
        // The id comes from the layout position, not from the number spawned: if the second enemy
        // cannot be made, the third still gets id 3. Id 0 belongs to the player.
        enemy->initInfo(static_cast<int>(i) + 1, 25, 0, 8, true);
        enemy->initGrid(cell);
        enemyList.push_back(enemy);
        curEnemyList.push_back(enemy);
    }
}

void GameCtrl::onRound(roundEnum round) {
    switch (round) {
    case roundEnum::enemy:
        if (GameUICtrl::instance) {
            GameUICtrl::instance->hideUserInfoUI();
        }
        // Every enemy has to be flagged before nextAiRound runs, because it picks the first one
        // whose flag is set.
        for (const engine::Ref<Player>& enemy : curEnemyList) {
            if (auto* ai = enemy ? enemy->getComponent<AiBehavour>() : nullptr) {
                ai->setCanBehaviour(true);
            }
        }
        nextAiRound();
        break;
    case roundEnum::player:
        // A fallen player gets no action points, no cards and no HUD.
        if (mPlayer && mPlayer->hp > 0) {
            if (GameUICtrl::instance) {
                GameUICtrl::instance->showUserInfoUI();
            }
            mPlayer->SetCurAP(3);
            CardsCtrl::Instance->sendCard(4);
        }
        break;
    case roundEnum::none:
        break;
    }
}

void GameCtrl::cardSelect(CardGo* cardGo) {
    assert(cardGo && cardGo->cardEntity && "a card event names a dealt card's widget");
    // Without a fighter standing on a cell there is no origin to measure the card's reach from.
    if (!mPlayer || !mPlayer->curGrid) {
        return;
    }
    GridsCtrl::Instance->tipArea1(*cardGo->cardEntity, *mPlayer->curGrid);
    CardsCtrl::Instance->selectCardGo(cardGo);
}

void GameCtrl::cardEndSelect(CardGo* cardgo) {
    assert(cardgo && cardgo->cardEntity && "a card event names a dealt card's widget");
    GridsCtrl* board = GridsCtrl::Instance.get();
    board->endTipArea();
    CardsCtrl::Instance->endSelectCardGo(cardgo);
    // The choice is read after endTipArea, so that call must leave selectGrid and selectGridList
    // in place. With no cell chosen the drag ends without cost.
    if (Grid* target = board->selectGrid.get(); target && mPlayer) {
        // Held apart from the widget, because the widget goes to usedCard before cardResponse
        // needs the card.
        CardRef card = cardgo->cardEntity;
        // Affordability is settled before anything is spent: a card that costs too much is not
        // passed to usedCard and only brings up the tip.
        if (mPlayer->enoughAP(card->AP)) {
            if (EffectCtrl::instance) {
                EffectCtrl::instance->PlayArrowSFX(target->transform()->position(), engine::Quaternion::identity());
            }
            mPlayer->CostCurAP(card->AP);
            CardsCtrl::Instance->usedCard(cardgo);
            // The loop walks a copy, so a response that changes the board's selection cannot
            // disturb it. The fighter and the cell are tested again at each step because an
            // earlier response may have removed them.
            GridList cells = board->selectGridList;
            for (const engine::Ref<Grid>& cell : cells) {
                if (cell && mPlayer) {
                    mPlayer->cardResponse(card, cell.get());
                }
            }
        } else if (TipUICtrl::instance) {
            TipUICtrl::instance->show("Not enough momentum！");
        }
    }
    // Reported at the first end of a drag, played or not.
    TolvarDot::report(TolvarDot::mEventEnum::firstUseCard);
}

// Counts turns, not full cycles: from 1, the handover to the player makes it 2 and the return to
// the enemies 3. Setting curRound is what triggers onRound, so the next turn begins from inside
// this call.
void GameCtrl::nextRound() {
    ++roundCount;
    if (curRound.value() == roundEnum::enemy) {
        curRound.set(roundEnum::player);
    } else if (curRound.value() == roundEnum::player) {
        curRound.set(roundEnum::enemy);
    }
}

// Starts at most one enemy and returns. The round moves on only when this is called again, and by
// then that enemy's flag must be cleared, or the same enemy is picked once more. When no enemy can
// act, the turn passes on at once.
void GameCtrl::nextAiRound() {
    for (const engine::Ref<Player>& enemy : curEnemyList) {
        auto* ai = enemy ? enemy->getComponent<AiBehavour>() : nullptr;
        if (ai && ai->getCanBehaviour()) {
            ai->AiBehaviour2(mPlayer.get());
            return;
        }
    }
    nextRound();
}

void GameCtrl::removeEnemy(Player* player, float diedAnimTime, float destroyTime) {
    assert(player && "removeEnemy is told which fighter goes");
    // Matched by id rather than by pointer, so ids must be unique among the living enemies.
    auto found = std::find_if(curEnemyList.begin(), curEnemyList.end(),
                              [&](const engine::Ref<Player>& enemy) { return enemy && enemy->id == player->id; });
    if (found != curEnemyList.end()) {
        if (Grid* cell = (*found)->curGrid.get()) {
            // The emptied cell is of type none again, so it can be offered to a new enemy.
            cell->setGridType(GridType::none, nullptr);
        }
        curEnemyList.erase(found);
        // Tested inside the branch, so a fighter that is no longer listed cannot bring up the win
        // screen again. died is called for it either way.
        if (curEnemyList.empty()) {
            engine::Log::debug("你赢了");
            if (GameoverUICtrl::instance) {
                GameoverUICtrl::instance->show(true, 0.0f);
            }
        }
    }
    player->died(diedAnimTime, destroyTime);
}

// Needs a living mPlayer object, which it uses without a test.
void GameCtrl::removeUser(float diedAnimTime, float destroyTime) {
    if (Grid* cell = mPlayer->curGrid.get()) {
        cell->setGridType(GridType::none, nullptr);
    }
    mPlayer->died(diedAnimTime, destroyTime);
    engine::Log::debug("你输了");
    if (GameoverUICtrl::instance) {
        GameoverUICtrl::instance->show(false, 0.0f);
    }
    if (TimeLineCtrl::instance) {
        TimeLineCtrl::instance->Play({"EndGame_LOSE"});
    }
}

// Counts an enemy as beaten when it is gone, out of hp or outside, even if it is still listed. An
// empty list is a win as well.
bool GameCtrl::isWin() const {
    return std::all_of(curEnemyList.begin(), curEnemyList.end(), [](const engine::Ref<Player>& enemy) {
        return !enemy || enemy->hp <= 0 || enemy->outside;
    });
}

void GameCtrl::AddEnemy() {
    // Searches only the regular rows for free cells; with none left, no enemy is added.
    GridList free = GridsCtrl::Instance->GetGrid(GridType::none);
    if (free.empty()) {
        return;
    }
    const Grid& cell = *free[static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(free.size())))];
    AddEnemy(cell.x, cell.y);
}

void GameCtrl::AddEnemy(int x, int y) {
    // One above the highest living id: with 1 and 3 alive the newcomer gets 4. The id of a fallen
    // enemy can return once no higher one is alive.
    int id = getMaxEnemyID() + 1;
    Grid* cell = GridsCtrl::Instance->GetGrid(x, y);
    const engine::Prefab* prefab = engine::Resources::loadPrefab("Enemy");
    // All refusals come before instantiate, so a rejected request leaves no stray object in the
    // scene.
    if (!cell || cell->gridTypee != GridType::none || !prefab) {
        return;
    }
    GameObject* object = engine::instantiate(*prefab);
    cell->setGridType(GridType::enemy, object);
    Player* enemy = object->getComponent<Player>();
    enemy->initInfo(id, 25, 0, 8, true);
    enemy->initGrid(cell);
    enemyList.push_back(enemy);
    curEnemyList.push_back(enemy);
}

int GameCtrl::getMaxEnemyID() const {
    // With no living enemies the result is 0, so the next enemy gets 1 and never the player's id.
    int highest = 0;
    for (const engine::Ref<Player>& enemy : curEnemyList) {
        if (enemy) {
            highest = std::max(highest, enemy->id);
        }
    }
    return highest;
}

void GameCtrl::enableCameraRotate(float time) { startRoutine(setCameraRotate(time, true)); }

void GameCtrl::disableCameraRotate(float time) { startRoutine(setCameraRotate(time, false)); }

// Requests do not cancel each other: each takes effect when its own wait ends, so the last to
// expire decides. The camera control is looked up after the wait because it may have gone
// meanwhile.
engine::Routine GameCtrl::setCameraRotate(float time, bool rotate) {
    co_await engine::wait(time);
    if (PlayerCameraControl::instance) {
        PlayerCameraControl::instance->isRotate = rotate;
    }
}
