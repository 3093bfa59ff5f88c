/*
 * Opens the three strike scenes and checks that each is put together from the right classes, with
 * the arrow, controls and fighters it should have. Each table row holds a scene and what is
 * expected of it, and the parameterized tests run once per row. They step the scene briefly after
 * opening it and then read the controllers through their shared instances. A last test looks only
 * at the enemy that Game4 picks as its target.
 */
#include "engine/input/VirtualJoystick.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/timeline/PlayableDirector.h"
#include "scenes/strike/StrikeSceneFixture.h"
#include "strike/Kelvane2/Classes.h"
#include "strike/Kelvane3/Classes.h"
#include "strike/Kelvane4/CameraCtrl.h"
#include "strike/Kelvane4/GameUICtrl.h"
#include "strike/Kelvane4/Player.h"
#include "strike/Kelvane4/TimeLineCtrl.h"

#include <functional>
#include <string>

namespace {

using Kelvane4::ArrowType;
using testing_support::StrikeSceneFixture;

struct Content {
    // Doubles as the name of the test instance, so it may hold only characters allowed there.
    const char* scene;
    // Whether the controller, the striker and the replay are those of the scene's variant.
    std::function<bool()> variantsClasses;
    ArrowType arrowType;
    int arrowWay;
    bool joystick;
};

const Content Scenes[] = {
    {"Game2",
     [] {
         // Read only when called, so a scene must be open by then. A dynamic_cast also succeeds
         // for a class derived from the one named, so the Kelvane2 casts alone would not rule out
         // a Kelvane3 object built on them.
         return dynamic_cast<Kelvane2::GameCtrl*>(Kelvane4::GameCtrl::Instance.get()) &&
                !dynamic_cast<Kelvane3::GameCtrl*>(Kelvane4::GameCtrl::Instance.get()) &&
                dynamic_cast<Kelvane2::Player*>(Kelvane4::GameCtrl::Instance->mPlayer.get()) &&
                !dynamic_cast<Kelvane3::Player*>(Kelvane4::GameCtrl::Instance->mPlayer.get()) &&
                dynamic_cast<Kelvane2::RecordCtrl*>(Kelvane4::RecordCtrl::instance.get()) &&
                dynamic_cast<Kelvane2::CameraCtrl*>(Kelvane4::CameraCtrl::instance.get());
     },
     ArrowType::UI, 2, false},
    {"Game3",
     [] {
         return dynamic_cast<Kelvane3::GameCtrl*>(Kelvane4::GameCtrl::Instance.get()) &&
                dynamic_cast<Kelvane3::Player*>(Kelvane4::GameCtrl::Instance->mPlayer.get()) &&
                dynamic_cast<Kelvane3::RecordCtrl*>(Kelvane4::RecordCtrl::instance.get()) &&
                dynamic_cast<Kelvane3::CameraCtrl*>(Kelvane4::CameraCtrl::instance.get());
     },
     ArrowType::Player, 1, false},
    {"Game4",
     [] {
         // Game4 is recognised by what it is not: none of its four objects may be of the Kelvane2
         // classes.
         return !dynamic_cast<Kelvane2::GameCtrl*>(Kelvane4::GameCtrl::Instance.get()) &&
                !dynamic_cast<Kelvane2::Player*>(Kelvane4::GameCtrl::Instance->mPlayer.get()) &&
                !dynamic_cast<Kelvane2::RecordCtrl*>(Kelvane4::RecordCtrl::instance.get()) &&
                !dynamic_cast<Kelvane2::CameraCtrl*>(Kelvane4::CameraCtrl::instance.get());
     },
     ArrowType::UI, 2, true},
};

// For tests that take no row of the table.
class StrikeScenes : public StrikeSceneFixture {};

class StrikeContent : public StrikeSceneFixture, public ::testing::WithParamInterface<Content> {
protected:
    // Follows a fixed path down the fighter's figure, so renaming a part along it breaks the
    // colour comparison.
    static engine::Color chestOf(const Kelvane4::Player& fighter) {
        return fighter.entityGo->transform()
            ->find("Body/Hips/Torso/Chest")
            ->gameObject()
            ->getComponent<engine::MeshRenderer>()
            ->material()
            .mainColor();
    }
};

} // namespace

TEST_P(StrikeContent, ItsVariantsClassesArrowAndControls) {
    const Content& content = GetParam();
    open(content.scene);
    playFor(0.1);
    EXPECT_TRUE(content.variantsClasses());
    EXPECT_EQ(game().arrowType, content.arrowType);
    EXPECT_EQ(game().arrowWay, content.arrowWay);
    EXPECT_EQ(game().joystick != nullptr, content.joystick);
    // The joystick is checked twice, as the controller's reference and as an object in the scene,
    // and both must be there or both absent.
    EXPECT_EQ(engine::GameObject::find("Joystick") != nullptr, content.joystick);
    EXPECT_TRUE(Kelvane4::CameraCtrl::instance->isFollw);
    EXPECT_TRUE(Kelvane4::RecordCtrl::instance->initCamera);
    EXPECT_EQ(Kelvane4::TimeLineCtrl::instance->playable_StartGame->state(), engine::PlayState::Playing);
}

TEST_P(StrikeContent, OneBlowDecidesAndTheStrikerStandsOut) {
    open(GetParam().scene);
    playFor(0.1);
    const Kelvane4::Player& striker = *game().mPlayer;
    EXPECT_FALSE(striker.ai);
    // Health is already zero before anyone has been struck, for the striker and for the enemies
    // alike.
    EXPECT_EQ(striker.hp, 0);
    // Guards the loop below, which would check nothing if there were no enemies.
    ASSERT_GE(game().curEnemys.size(), 3u);
    for (const engine::Ref<Kelvane4::Player>& enemy : game().curEnemys) {
        EXPECT_TRUE(enemy->ai);
        EXPECT_EQ(enemy->hp, 0);
        const engine::Color ours = chestOf(striker);
        const engine::Color theirs = chestOf(*enemy);
        // Adds up the differences of the three channels. Pure red against pure blue gives 2 and
        // passes; white against a grey of 0.7 gives 0.9 and fails.
        EXPECT_GT(std::fabs(ours.r - theirs.r) + std::fabs(ours.g - theirs.g) + std::fabs(ours.b - theirs.b), 1.0f);
    }
    EXPECT_TRUE(striker.arrowPoint && striker.entityGo && striker.hipT);
    EXPECT_TRUE(Kelvane4::GameUICtrl::instance->arrowRoot && Kelvane4::GameUICtrl::instance->arrowDir);
}

INSTANTIATE_TEST_SUITE_P(EveryVariant, StrikeContent, ::testing::ValuesIn(Scenes),
                         [](const ::testing::TestParamInfo<Content>& info) { return std::string(info.param.scene); });

TEST_F(StrikeScenes, Game4sNearestEnemyIsNumberTwoTheOneTheReplayReenacts) {
    open("Game4");
    playFor(0.1);
    ASSERT_TRUE(game().curTargetEnemy);
    EXPECT_EQ(game().curTargetEnemy->id, 2);
    // Must hold before the first element is read on the next line.
    ASSERT_EQ(Kelvane4::RecordCtrl::instance->enemyList.size(), 1u);
    EXPECT_EQ(Kelvane4::RecordCtrl::instance->enemyList[0]->id, 2);
}
