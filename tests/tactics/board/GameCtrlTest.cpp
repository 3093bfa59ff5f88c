#include "tactics/board/GameCtrl.h"
#include "tactics/cards/CardLevelFixture.h"
#include "tactics/presentation/GameoverUICtrl.h"
#include "tactics/presentation/TimeLineCtrl.h"

namespace {

using testing_support::CardLevelFixture;

// A level without the hand row: the round cannot deal a card.
class LevelWithoutItsHandDeathTest : public CardLevelFixture {
protected:
    CardsCtrl* buildHand(engine::Transform*) override { return nullptr; }
};

// A level whose player template was never registered: only the enemies can be placed.
class LevelWithoutThePlayersTemplateDeathTest : public CardLevelFixture {
protected:
    void addFighterTemplates() override {
        runtime().resources().addPrefab("Prefabs/Enemy", engine::Prefab("Prefabs/Enemy", [] {
                                            engine::GameObject* enemy = engine::GameObject::create("Enemy");
                                            enemy->addComponent<Player>();
                                            return enemy;
                                        }));
    }
};

// The bare card level has neither a result screen nor cut-scenes.
class LevelWithoutScreens : public CardLevelFixture {};

} // namespace

TEST_F(LevelWithoutItsHandDeathTest, TheRoundControllerNamesTheMissingHandAndStops) {
    EXPECT_DEATH(startLevel(), "GameCtrl on \"GameCtrl\" cannot start without CardsCtrl\n");
}

TEST_F(LevelWithoutThePlayersTemplateDeathTest, ItsRoundControllerNamesItAndStops) {
    EXPECT_DEATH(startLevel(), "the fighter template \"Prefabs/Player\" is missing\n.*"
                               "GameCtrl on \"GameCtrl\" cannot start without mPlayer");
}

TEST_F(LevelWithoutScreens, FightersAreStillRemovedWhenNoResultScreenOrCutSceneIsThere) {
    startLevel();
    ASSERT_FALSE(GameoverUICtrl::instance);
    ASSERT_FALSE(TimeLineCtrl::instance);
    Player& first = enemyOn(1, 2);
    Player& second = enemyOn(2, 3);
    game->removeEnemy(&first, 0.0f, 0.0f);
    game->removeEnemy(&second, 0.0f, 0.0f); // the last one: the win has nowhere to show
    game->removeUser(0.0f, 0.0f);
    step(2);
    EXPECT_TRUE(game->curEnemyList.empty());
    EXPECT_TRUE(board->GetGrid(GridType::enemy).empty());
    EXPECT_TRUE(board->GetGrid(GridType::player).empty());
    EXPECT_FALSE(game->mPlayer);
}
