/*
 * Plays whole strike fights with scripted input or the automatic player and checks the replay, the
 * result screen, the camera and the saved coins. A table row gives each scene the input that wins
 * it and the input that loses it. Opening the scene starts the script, and the tests then step
 * frames until the awaited state appears or a frame limit runs out. Coins are read at the end, in
 * one case after a restart of the application.
 */
#include "core/GameData.h"
#include "engine/anim/RagdollUtility.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/strike/StrikeAutoPlayer.h"
#include "scenes/strike/StrikeSceneFixture.h"
#include "strike/Kelvane4/CameraCtrl.h"
#include "strike/Kelvane4/GameUICtrl.h"
#include "strike/Kelvane4/Player.h"

#include <string>

namespace {

using testing_support::StrikeSceneFixture;

// A tap in the open, away from every widget, lasting a frame or so.
std::string tapAt(double seconds) {
    // Each line ends in a newline, so taps can be joined with +. tapAt(1.8) gives "1.800000 down
    // 1000 560" and "1.850000 up 1000 560".
    return std::to_string(seconds) + " down 1000 560\n" + std::to_string(seconds + 0.05) + " up 1000 560\n";
}

struct Fight {
    const char* scene;
    std::string toWin;
    // Empty means that no script is started and the striker is left without input.
    std::string toLose;
    // Must match the trigger name in the trace, since the winning test counts its entries there.
    const char* replayedBlow; // the striker's move in the replay
};

// Each plays a person's input: in Game2 and Game3 taps while the arrow points at an enemy (or
// away from them all, or no tap, to lose); in Game4 a held touch into the first enemy and the
// stick towards the other two, or the HUD arrow's key and a tap while it points away.
const Fight Fights[] = {
    {"Game2", tapAt(1.8) + tapAt(6.65) + tapAt(11.7), "", "dashAndFrontKick"},
    {"Game3", tapAt(1.7) + tapAt(5.6) + tapAt(9.5), tapAt(3.4), "dashAndFrontKick"},
    {"Game4",
     "1.0 down 900 400\n5.0 up 900 400\n"
     "7.0 down 68 153 1\n11.5 up 68 153 1\n"
     "14.0 down 164 133 1\n19.0 up 164 133 1\n",
     "2.0 key Q\n" + tapAt(2.1), "grabHead_left"},
};

class StrikeScene : public StrikeSceneFixture {};
class StrikeGame : public StrikeSceneFixture, public ::testing::WithParamInterface<Fight> {};

} // namespace

TEST_P(StrikeGame, APersonWinsAndTheReplayPlaysBeforeTheWinPays) {
    open(GetParam().scene, GetParam().toWin);
    // The closing quote belongs to the pattern, so a longer trigger name that merely begins with
    // this one is not counted.
    const std::string blow = std::string(R"("trigger":")") + GetParam().replayedBlow + "\"";
    // Stays at -1 until a replay is seen, which tells "no replay" apart from a replay that began
    // with no such blow traced.
    int blowsBeforeTheReplay = -1;
    // 60 * 40 = 2400 frames of a sixtieth of a second make the 40 seconds named in the message.
    for (int frame = 0; frame < 60 * 40 && !resultShown(); ++frame) {
        runtime().step(FrameStep);
        if (blowsBeforeTheReplay < 0 && replaying()) {
            EXPECT_TRUE(Kelvane4::GameUICtrl::instance->recordUI->activeSelf());
            // Taken once, on the first frame seen replaying. A higher count at the end means the
            // blow was played again in the replay.
            blowsBeforeTheReplay = tracedCount(blow);
        }
    }
    ASSERT_TRUE(resultShown()) << "no result in 40 s";
    EXPECT_EQ(result().gameoverRes, gameOverResult::win);
    ASSERT_GE(blowsBeforeTheReplay, 0) << "no replay";
    EXPECT_GT(tracedCount(blow), blowsBeforeTheReplay);
    EXPECT_EQ(result().enemyCountText->text(), "x3");
    EXPECT_EQ(result().awardCoinText->text(), "+30");
    EXPECT_EQ(tracedCount(R"("text":"你赢了")"), 1);
    relaunch();
    // The 500 coins that the losing test ends with plus the award of 30, read after the restart to
    // show that the award was stored.
    EXPECT_EQ(GameData::Instance()->GetCoin(), 530);
}

TEST_P(StrikeGame, APersonLosesWithNoReplayAndPlaysAgainAfresh) {
    open(GetParam().scene, GetParam().toLose);
    ASSERT_EQ(playToTheResult(40.0), gameOverResult::lose);
    EXPECT_FALSE(replaying());
    EXPECT_EQ(result().describeText_LOSE->text(), "MISSION FAILD!");
    EXPECT_EQ(tracedCount(R"("text":"你输了")"), 1);
    EXPECT_TRUE(game().mPlayer->ragdollUtility->isRagdollOn());
    // The restart button, pressed as a person does, plays the same fight again.
    const engine::Vector2 button =
        static_cast<engine::RectTransform*>(result().restartBtn->transform())->screenRect().center();
    // The press is held for some frames before the release, and more frames follow so that the
    // scene can start again before it is read.
    engine::InputSystem& input = runtime().input();
    input.touchBegan(0, button);
    playFor(0.1);
    input.touchEnded(0, button);
    playFor(0.2);
    EXPECT_EQ(engine::SceneManager::getActiveScene().name(), GetParam().scene);
    // The accessor goes through the instance at each call, so this reads the result screen as it
    // is after the restart.
    EXPECT_EQ(result().gameoverRes, gameOverResult::none);
    EXPECT_EQ(game().curEnemys.size(), 3u);
    EXPECT_EQ(GameData::Instance()->GetCoin(), 500);
}

TEST_P(StrikeGame, TheCameraTurnsToTheFallenStrikersHipsWhereTheyLie) {
    open(GetParam().scene, GetParam().toLose);
    const Kelvane4::Player& striker = *game().mPlayer;
    engine::Vector3 stood;
    for (int frame = 0; frame < 60 * 40 && !striker.ragdollUtility->isResting(); ++frame) {
        if (!striker.ragdollUtility->isRagdollOn()) {
            // Overwritten each frame until the ragdoll takes over, so it ends as the last place of
            // the hips before the fall.
            stood = striker.hipT->position();
        }
        runtime().step(FrameStep);
    }
    ASSERT_TRUE(striker.ragdollUtility->isResting()) << "the striker did not fall and come to rest in 40 s";
    playFor(1.0);
    const engine::Vector3 hips = striker.hipT->position();
    const engine::Transform& view = *Kelvane4::CameraCtrl::instance->transform();
    EXPECT_LT(hips.y, 0.5f) << "the hips lie on the floor";
    EXPECT_LT(engine::Vector3::angle(view.forward(), hips - view.position()), 2.0f);
    // The check above alone would also pass if the hips had hardly moved. This one requires the
    // old place to be clearly off the line of sight.
    EXPECT_GT(engine::Vector3::angle(view.forward(), stood - view.position()), 5.0f)
        << "it watches where the hips lie, not where they were as the striker fell";
}

INSTANTIATE_TEST_SUITE_P(EveryVariant, StrikeGame, ::testing::ValuesIn(Fights),
                         [](const ::testing::TestParamInfo<Fight>& info) { return std::string(info.param.scene); });

TEST_F(StrikeScene, OpenedDirectlyItShowsTheSavedCoinsAndAddsTheAward) {
    // Stored before the scene opens, so that its coin display starts from 700; the win then makes
    // it 700 + 30 = 730.
    engine::SaveStore::setInt("Coin", 700);
    open("Game3", tapAt(1.7) + tapAt(5.6) + tapAt(9.5));
    playFor(0.1);
    EXPECT_EQ(Kelvane4::GameUICtrl::instance->coinText->text(), "700");
    ASSERT_EQ(playToTheResult(40.0), gameOverResult::win);
    EXPECT_EQ(engine::SaveStore::getInt("Coin"), 730);
}

TEST_P(StrikeGame, TheComputerWinsOneFightThenLosesTheNext) {
    open(GetParam().scene);
    scenes::startAutoPlayer();
    // Fetched once and read after both fights, so the player object has to outlive the change from
    // one to the next.
    auto* player = engine::GameObject::find("StrikeAutoPlayer")->getComponent<scenes::strike::StrikeAutoPlayer>();
    // Ends at the first defeat or after 60 * 90 = 5400 frames, which is 90 seconds.
    for (int frame = 0; frame < 60 * 90 && player->defeats == 0; ++frame) {
        runtime().step(FrameStep);
    }
    EXPECT_EQ(player->victories, 1);
    EXPECT_EQ(player->defeats, 1);
    // One award of 30 on top of 500: the lost fight neither pays nor costs anything.
    EXPECT_EQ(GameData::Instance()->GetCoin(), 530);
}
