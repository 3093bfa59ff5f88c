/*
 * Plays short scripted turns in a tactics level and checks the aids drawn for the player: enemy
 * intents, a card's outcome, reach marks, the fighter tooltip, the first hints and the speed
 * setting. Each test calls startPlayersTurn before it reads a view, a cell or a fighter, then
 * sends input through play or steps frames itself. The state a view holds is compared with the
 * texts and marks that are really up on the board.
 */
#include "core/PreferencePanel.h"
#include "core/Preferences.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneSystem.h"
#include "engine/time/Clock.h"
#include "engine/ui/Text.h"
#include "scenes/tactics/levels/PlayersTurnFixture.h"
#include "tactics/fighters/EnemyIntent.h"
#include "tactics/presentation/BoardTooltip.h"
#include "tactics/presentation/FirstSteps.h"
#include "tactics/presentation/IntentView.h"
#include "tactics/presentation/OutcomeView.h"
#include "tactics/presentation/ReachMark.h"
#include "tactics/presentation/TimeLineCtrl.h"

#include <gtest/gtest.h>

namespace {

// These go into the list given to startPlayersTurn. The number keys then choose by place in that
// list, not by these values: with {FrontKick, Slip}, Alpha1 picks the kick and Alpha2 the slip.
constexpr int FrontKick = 4;
constexpr int Slip = 6;
constexpr int Push = 8;

class PlayAids : public testing_support::PlayersTurnFixture {
public:
    // The texts of the labels over the board, in the order they were placed.
    static std::vector<std::string> labels(const MarkerPool& pool) {
        std::vector<std::string> texts;
        for (engine::GameObject* label : pool.shown()) {
            // Labels that are switched off are skipped. An active one must have a Text below it,
            // since the result is dereferenced unchecked.
            if (label->activeSelf()) {
                texts.push_back(label->getComponentInChildren<engine::Text>()->text());
            }
        }
        return texts;
    }
    // An empty reference counts as not shown, so EXPECT_FALSE(shown(...)) also holds for a part
    // that does not exist.
    static bool shown(const engine::Ref<engine::GameObject>& part) { return part && part->activeSelf(); }
    ReachMark& marks(int row, int column) { return *cell(row, column).getComponent<ReachMark>(); }
};

} // namespace

// During the player's turn the board shows the forecast, enemy by enemy; a card that takes an
// enemy off the board takes its intent with it; the enemies' own turn shows none.
TEST_F(PlayAids, TheEnemiesIntentsAreShownInThePlayersTurnAndFollowEachCardPlayed) {
    startPlayersTurn(1, {Push});
    IntentView& view = *IntentView::instance;
    // Kept from before the card is played, so its size serves below as the count to compare with
    // after one enemy has gone.
    const std::vector<EnemyIntent> forecast = forecastEnemyTurn();
    // Fatal, because the loop below indexes both lists with the same i.
    ASSERT_EQ(view.intents().size(), forecast.size());
    ASSERT_EQ(forecast.size(), game->curEnemyList.size());
    std::vector<std::string> expected;
    for (std::size_t i = 0; i < forecast.size(); ++i) {
        EXPECT_EQ(view.intents()[i].enemy.get(), forecast[i].enemy.get());
        EXPECT_EQ(view.intents()[i].target.get(), forecast[i].target.get());
        expected.push_back(IntentView::label(forecast[i], static_cast<int>(i) + 1));
    }
    EXPECT_EQ(labels(view.labels), expected);
    EXPECT_EQ(view.arrows.shown().size(), forecast.size()) << "every enemy here punches or steps";

    // A push on the enemy in front of the south door sends it out through it.
    play("0.1 key Alpha1\n0.3 key " + arrowTowards(cell(3, 2)) + "\n0.4 key Return");
    runFor(2.5);
    EXPECT_EQ(view.intents().size(), forecast.size() - 1);
    EXPECT_EQ(labels(view.labels).size(), forecast.size() - 1);

    game->nextRound();
    step();
    EXPECT_TRUE(view.intents().empty());
    EXPECT_TRUE(labels(view.labels).empty());
}

TEST_F(PlayAids, ACardAimedAtACellShowsWhatItWouldDoThere) {
    startPlayersTurn(1, {FrontKick});
    OutcomeView& view = *OutcomeView::instance;
    Player& victim = fighterOn(3, 2);
    play("0.1 key Alpha1");
    EXPECT_TRUE(view.shown().fighters.empty()) << "picked, but aimed at no cell yet";
    play("0.1 key " + arrowTowards(cell(3, 2)));
    const FighterOutcome* kicked = view.shown().of(victim);
    ASSERT_TRUE(kicked);
    // The enemy starts at 25 and the kick takes 6, so the preview holds 19 and the label reads -6
    // HP, while victim.hp itself stays at 25.
    EXPECT_EQ(kicked->hpAfter, 25 - 6);
    ASSERT_EQ(kicked->landings.size(), 1u);
    EXPECT_EQ(kicked->landings.front()->gridTypee, GridType::door) << "the south door lies beyond";
    EXPECT_EQ(labels(view.labels), (std::vector<std::string>{"-6 HP", "OUT"}));
    EXPECT_EQ(view.landings.shown().size(), 1u);
    EXPECT_EQ(victim.hp, 25) << "a preview plays nothing";
    play("0.1 rightclick 10 10");
    EXPECT_TRUE(labels(view.labels).empty());
}

TEST_F(PlayAids, AMovesReachAndAnAttacksReachAreDrawnWithPatternsOfTheirOwn) {
    startPlayersTurn(1, {FrontKick, Slip});
    play("0.1 key Alpha1");
    EXPECT_TRUE(shown(marks(3, 2).attackFrame)) << "the enemy's cell, framed round the enemy";
    EXPECT_FALSE(shown(marks(3, 2).moveMark));
    play("0.1 key " + arrowTowards(cell(3, 2)));
    // Aiming replaces the attack frame on this cell with the target frame; the two are not up
    // together.
    EXPECT_TRUE(shown(marks(3, 2).targetFrame));
    EXPECT_FALSE(shown(marks(3, 2).attackFrame));

    // The slip is picked while the kick is still aimed, so the kick's target frame has to be gone
    // by the end of this test.
    play("0.1 key Alpha2");
    // Counted so that an empty tipGridlist, for which the loop checks nothing, still fails the
    // test.
    int dotted = 0;
    for (const engine::Ref<Grid>& reached : GridsCtrl::Instance->tipGridlist) {
        ReachMark& mark = *reached->getComponent<ReachMark>();
        EXPECT_TRUE(shown(mark.moveMark));
        EXPECT_FALSE(shown(mark.attackFrame));
        ++dotted;
    }
    EXPECT_GT(dotted, 0);
    EXPECT_FALSE(shown(marks(3, 2).targetFrame));
}

TEST_F(PlayAids, APointerRestingOnAFighterShowsItsNameHitPointsAndWhatItWillDo) {
    startPlayersTurn(1, {});
    Player& enemy = fighterOn(3, 2);
    // One unit above the enemy's position, projected to the screen, gives a point on its body
    // rather than at its feet.
    const engine::Vector3 chest = enemy.transform()->position() + engine::Vector3::up();
    const engine::Vector2 at = engine::Camera::main()->worldToScreenPoint(chest).xy();
    EXPECT_EQ(BoardTooltip::fighterAt(at), &enemy);
    EXPECT_EQ(BoardTooltip::describe(enemy),
              "ENEMY " + std::to_string(enemy.id) + "\n25 / 25 HP\nNEXT: PUNCHES YOU FOR 8");
    EXPECT_EQ(BoardTooltip::describe(*game->mPlayer), "YOU\n45 / 45 HP\n3 MOMENTUM");
    play("0.1 mouse " + text(at));
    engine::GameObject* panel = engine::GameObject::find("FighterTip");
    ASSERT_TRUE(panel && panel->activeSelf());
    EXPECT_EQ(panel->getComponentInChildren<engine::Text>()->text(), BoardTooltip::describe(enemy));
    play("0.1 mouse 5 700");
    EXPECT_FALSE(panel->activeSelf());
}

// Until a mouse has moved there is no pointer: a fighter drawn at the screen's origin, where
// the mouse position starts, shows nothing until the mouse is really there.
TEST_F(PlayAids, AMouseThatNeverMovedPointsAtNothing) {
    startPlayersTurn(1, {});
    Player& enemy = fighterOn(3, 2);
    // Points along the ray through pixel (0, 0) project back to that pixel, so the enemy ends up
    // exactly where an unmoved mouse reports itself.
    const engine::Ray corner = engine::Camera::main()->screenPointToRay({0.0f, 0.0f, 0.0f});
    enemy.transform()->setPosition(corner.getPoint(12.0f)); // its feet on the corner
    // Proves that the corner does hit the enemy; without this the hidden panel below could just
    // mean that nobody was there.
    ASSERT_EQ(BoardTooltip::fighterAt({0.0f, 0.0f}), &enemy);
    engine::GameObject* tooltip = engine::GameObject::find("BoardTooltip");
    ASSERT_TRUE(tooltip);
    engine::GameObject* panel = tooltip->getComponent<BoardTooltip>()->panel->gameObject();
    step(10);
    EXPECT_FALSE(panel->activeSelf());
    // The position is the same as before; what changes is that a mouse event has arrived.
    play("0.1 mouse 0 0");
    EXPECT_TRUE(panel->activeSelf());
}

TEST_F(PlayAids, TheFirstLevelsHintsComeOneAfterAnotherAndEachOnlyOnce) {
    startPlayersTurn(1, {FrontKick});
    FirstSteps& hints = *engine::GameObject::find("FirstSteps")->getComponent<FirstSteps>();
    // The value is the index of the hint on screen, or -1 when there is none.
    EXPECT_EQ(hints.showing(), 0);
    // The hint is recorded as shown while it is still up, not once it is answered.
    EXPECT_TRUE(Preferences::hintShown(FirstSteps::Hints[0]));
    play("0.1 key Alpha1\n0.3 key " + arrowTowards(cell(3, 2)) + "\n0.4 key Return");
    EXPECT_EQ(hints.showing(), -1) << "a card played answers the first hint";
    runFor(2.5);
    EXPECT_EQ(hints.showing(), 1);
    hints.gotIt();
    EXPECT_EQ(hints.showing(), -1);

    startPlayersTurn(1, {}); // the level again
    // Looked up again, because hints belongs to the earlier start of the level.
    FirstSteps& again = *engine::GameObject::find("FirstSteps")->getComponent<FirstSteps>();
    EXPECT_EQ(again.showing(), -1) << "each hint shows once";
    engine::GameObject::find("SettingUI")->getComponent<PreferencePanel>()->showHintsAgain();
    step();
    EXPECT_EQ(again.showing(), 0);
}

TEST_F(PlayAids, TheSpeedSettingHastensTheLevelAndEndsWithIt) {
    // Both settings are made before the level starts, so it begins with them. The speed is a
    // percentage: 300 becomes a factor of 3.0.
    Preferences::setGameSpeed(300);
    Preferences::setSkipCloseUps(true);
    startPlayersTurn(1, {});
    EXPECT_FLOAT_EQ(engine::Time::gameSpeed(), 3.0f);
    EXPECT_FALSE(TimeLineCtrl::instance->openHitLine) << "close-ups are left out";
    auto* panel = engine::GameObject::find("SettingUI")->getComponent<PreferencePanel>();
    // The choice wraps round: after 300 comes 100, and the next press gives 150, a factor of 1.5.
    panel->nextGameSpeed();
    step();
    EXPECT_EQ(Preferences::gameSpeed(), 100);
    EXPECT_FLOAT_EQ(engine::Time::gameSpeed(), 1.0f);
    panel->nextGameSpeed();
    step();
    EXPECT_FLOAT_EQ(engine::Time::gameSpeed(), 1.5f);
    runtime().scenes().load("Launcher");
    step(2);
    EXPECT_FLOAT_EQ(engine::Time::gameSpeed(), 1.0f) << "other scenes run at their own pace";
}
