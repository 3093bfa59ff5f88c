/*
 * Checks how the game controller passes turns between enemies and player, refuses or accepts
 * actions, keeps its list of enemies and decides the end of a level. Each test opens a real level,
 * and most then change the controller's state directly instead of playing up to it. Turn changes
 * made by a call are checked at once, while those that hang on the opening or on a removal need
 * time to run first.
 */
#include "core/GameData.h"
#include "engine/input/Input.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/ui/Text.h"
#include "scenes/tactics/levels/LevelFixture.h"
#include "tactics/board/GridsCtrl.h"
#include "tactics/cards/CardGo.h"
#include "tactics/cards/CardsCtrl.h"
#include "tactics/presentation/GameUICtrl.h"
#include "tactics/presentation/GameoverUICtrl.h"
#include "tactics/presentation/TimeLineCtrl.h"
#include "tactics/presentation/TipUICtrl.h"

namespace {

class RoundController : public testing_support::LevelFixture {
protected:
    // Skips ahead to the start of the player's first turn.
    void reachPlayersTurn() {
        // The limit of 3600 frames makes a turn that never comes fail instead of hanging. The loop
        // ends at once if it is already the player's turn, so nextRound has to come before a
        // second call.
        for (int frame = 0; frame < 60 * 60 && game->curRound.value() != roundEnum::player; ++frame) {
            step();
        }
        ASSERT_EQ(game->curRound.value(), roundEnum::player);
    }
};

} // namespace

TEST_F(RoundController, TheEnemiesActFirstOnceTheOpeningHasPlayed) {
    openLevel(1);
    double opening = TimeLineCtrl::instance->playable_StartGame->duration();
    // Keeps the wait below, the opening less 0.1 s, clearly positive.
    ASSERT_GT(opening, 0.5);
    runFor(opening - 0.1);
    EXPECT_EQ(game->curRound.value(), roundEnum::none);
    // Crosses the end of the opening, from 0.1 s before it to 0.1 s after.
    runFor(0.2);
    EXPECT_EQ(game->curRound.value(), roundEnum::enemy);
    EXPECT_EQ(game->roundCount, 1);
}

TEST_F(RoundController, ThePlacedFightersStandOnTheirCells) {
    openLevel(1);
    EXPECT_EQ(GridsCtrl::Instance->GetGrid(GridType::player).size(), 1u);
    ASSERT_EQ(game->curEnemyList.size(), 2u);
    EXPECT_EQ(game->mPlayer->hp, 45);
    EXPECT_EQ(game->curEnemyList[0]->id, 1);
    EXPECT_EQ(game->curEnemyList[1]->id, 2);
    EXPECT_EQ(game->curEnemyList[0]->curGrid->x, 3);
    EXPECT_EQ(game->curEnemyList[1]->curGrid->x, 0);
}

TEST_F(RoundController, ThePlayersTurnStartsWithThreeMomentumAndFourCards) {
    openLevel(1);
    reachPlayersTurn();
    // Each side's turn counts as a round: the enemies had the first, the player has the second.
    EXPECT_EQ(game->roundCount, 2);
    EXPECT_EQ(game->mPlayer->curAP.value(), 3);
    EXPECT_EQ(CardsCtrl::Instance->curCards.size(), 4u);
    // Lowered to 1 so that a refill can be told from an addition, which would give 4.
    game->mPlayer->SetCurAP(1);
    game->nextRound(); // to the enemies
    reachPlayersTurn();
    EXPECT_EQ(game->mPlayer->curAP.value(), 3); // set, not added to
}

TEST_F(RoundController, AnEnemyTurnWithoutEnemiesEndsAtOnce) {
    openLevel(1);
    // With nobody to act, SetCurRound goes straight on to the player within the same call, so no
    // frame is stepped here.
    game->curEnemyList.clear();
    game->SetCurRound(roundEnum::enemy);
    EXPECT_EQ(game->curRound.value(), roundEnum::player);
    EXPECT_EQ(game->roundCount, 2);
}

TEST_F(RoundController, ACardThatCostsMoreThanTheMomentumIsRefusedWithATip) {
    openLevel(1);
    reachPlayersTurn();
    CardGo* widget = nullptr;
    // Only the first card of the hand is needed, hence the break.
    for (engine::Transform* slot : CardsCtrl::Instance->cardsContent->transform()->children()) {
        widget = slot->gameObject()->getComponent<CardGo>();
        break;
    }
    ASSERT_NE(widget, nullptr);
    // The cost is one above the momentum of 2, and a valid target is selected below, so the price
    // is the only thing in the way.
    widget->cardEntity->AP = 3;
    game->mPlayer->SetCurAP(2);
    GridsCtrl::Instance->selectGrid = game->curEnemyList[0]->curGrid;
    GridsCtrl::Instance->selectGridList = {game->curEnemyList[0]->curGrid};
    game->cardEndSelect(widget);
    EXPECT_EQ(game->mPlayer->curAP.value(), 2);
    EXPECT_EQ(CardsCtrl::Instance->curCards.size(), 4u);
    // The exclamation mark is the full-width character, and the comparison is exact.
    EXPECT_EQ(TipUICtrl::instance->tipText->text(), "Not enough momentum！");
    EXPECT_EQ(game->curEnemyList[0]->hp, 25);
}

TEST_F(RoundController, RemovingTheLastEnemyWinsOnceAndRemovingThePlayerLoses) {
    openLevel(1);
    // Both pointers are taken before any removal, because the list shrinks and its indexes shift.
    Player* first = game->curEnemyList[0].get();
    Player* second = game->curEnemyList[1].get();
    game->removeEnemy(first, 0.2f, 30);
    runFor(0.1);
    // One enemy is still standing, so there is no result yet, though the fallen one's cell is
    // already free.
    EXPECT_EQ(GameoverUICtrl::instance->gameoverRes, gameOverResult::none);
    EXPECT_EQ(first->curGrid->gridTypee, GridType::none);
    game->removeEnemy(second, 0.2f, 30);
    game->removeEnemy(second, 0.2f, 30); // reported again: only dies again
    runFor(0.1);
    EXPECT_EQ(GameoverUICtrl::instance->gameoverRes, gameOverResult::win);
    EXPECT_TRUE(traced(R"("text":"你赢了")"));
    // The result alone would look the same after two wins; counting the trace lines shows that the
    // repeated report announced nothing.
    int wins = 0;
    for (const std::string& line : traceLines()) {
        wins += line.find("你赢了") != std::string::npos;
    }
    EXPECT_EQ(wins, 1);

    // A newly loaded level gives the losing case a board, a player and a game pointer of its own.
    openLevel(1);
    game->removeUser(0.2f, 30);
    runFor(0.1);
    EXPECT_EQ(GameoverUICtrl::instance->gameoverRes, gameOverResult::lose);
    EXPECT_EQ(TimeLineCtrl::instance->curClipName, "EndGame_LOSE");
}

TEST_F(RoundController, AnEnemyKnockedOutThroughADoorCountsAsBeaten) {
    openLevel(1);
    // Still in the list, but beaten by its hit points; the other enemy then leaves through the
    // door with its hit points untouched, and both count towards the win.
    game->curEnemyList[0]->hp = 0;
    EXPECT_FALSE(game->isWin());
    game->curEnemyList[1]->outSideDoor();
    EXPECT_TRUE(game->isWin());
}

TEST_F(RoundController, AddedEnemiesTakeTheNextIdAfterTheHighest) {
    openLevel(2);
    ASSERT_EQ(game->curEnemyList.size(), 4u);
    game->curEnemyList.erase(game->curEnemyList.begin() + 2); // ids 1, 2, 4 left
    // Counting the enemies would give 3 + 1 = 4, an id already in use; going by the highest gives
    // 5.
    EXPECT_EQ(game->getMaxEnemyID(), 4);
    Grid* free = GridsCtrl::Instance->GetGrid(GridType::none).front().get();
    game->AddEnemy(free->x, free->y);
    EXPECT_EQ(game->curEnemyList.back()->id, 5);
    EXPECT_EQ(free->gridTypee, GridType::enemy);
    std::size_t before = game->curEnemyList.size();
    game->AddEnemy(free->x, free->y); // occupied now
    game->AddEnemy(-5, 40);           // off the board
    EXPECT_EQ(game->curEnemyList.size(), before);
}

TEST_F(RoundController, TheDebugKeyQAddsAnEnemyOnlyWithTheDebugKeysOn) {
    openLevel(1);
    runtime().input().keyDown(engine::KeyCode::Q);
    step();
    EXPECT_EQ(game->curEnemyList.size(), 2u);
    // Released in between, so that the second keyDown is a new press and not a key still held.
    runtime().input().keyUp(engine::KeyCode::Q);
    step();
    runtime().application().debugKeys = true;
    runtime().input().keyDown(engine::KeyCode::Q);
    step();
    EXPECT_EQ(game->curEnemyList.size(), 3u);
}

TEST_F(RoundController, ALevelSceneOpenedDirectlyPlaysAndSavesItsOwnLevel) {
    // The first pass has no level opened before it; the second starts from level 1, whose number
    // must not linger.
    for (bool afterLevelOne : {false, true}) {
        if (afterLevelOne) {
            openLevel(1);
        }
        // Loaded by name without setting the level first, so the scene itself has to establish
        // which level it is.
        runtime().scenes().load("Level_2");
        step(2);
        EXPECT_EQ(LevelCtrl::Instance()->curLevel, 2) << afterLevelOne;
        EXPECT_EQ(GridsCtrl::Instance->gridList.size(), 6u) << afterLevelOne;
        EXPECT_EQ(GameUICtrl::instance->LevelText->text(), "LEVEL2") << afterLevelOne;
    }
    LevelCtrl::Instance()->loadNextLevel();
    EXPECT_EQ(GameData::Instance()->GetSceneLevel(), 3);
}
