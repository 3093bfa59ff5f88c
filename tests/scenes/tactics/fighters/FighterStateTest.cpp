/*
 * Tests a single fighter's own state: hit points and bar, momentum, its record on the board,
 * animation triggers, dying and the ragdoll. Each test starts from the same 4 by 4 board with the
 * user on [2,1] and one enemy on [0,1], then calls the fighter directly without playing a card.
 * Timed effects are checked by running the clock to just before and just after the expected
 * moment.
 */
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "scenes/tactics/fighters/FighterFixture.h"

namespace {

using testing_support::FighterFixture;

class FighterState : public FighterFixture {
protected:
    void SetUp() override {
        makeBoard(4, 4);
        user = spawnUser(2, 1);
        enemy = spawnEnemy(0, 1);
        // One frame passes so that the fighters are up and running before a test touches them.
        step();
    }

    Player* user = nullptr;
    Player* enemy = nullptr;
};

TEST_F(FighterState, HitPointsStayBetweenZeroAndTheMaximum) {
    // 25 - 100 would be negative; the value stops at 0.
    enemy->reduceHp(100);
    EXPECT_EQ(enemy->hp, 0);
    user->setHp(40);
    // 40 + 10 would be 50; the maximum of 45 from spawnUser caps it.
    user->addHp(10);
    EXPECT_EQ(user->hp, 45);
    user->invincible = true;
    user->reduceHp(30);
    EXPECT_EQ(user->hp, 45);
}

TEST_F(FighterState, TheBarShowsTheFractionAndTheNumber) {
    EXPECT_FLOAT_EQ(enemy->hpImg->fillAmount(), 1.0f);
    EXPECT_EQ(shownHp(*enemy), "25");
    EXPECT_EQ(enemy->hpImg->type(), engine::Image::Type::Filled);
    user->setHp(9);
    // 9 of 45 hit points fill a fifth of the bar.
    EXPECT_FLOAT_EQ(user->hpImg->fillAmount(), 0.2f);
    EXPECT_EQ(shownHp(*user), "9");
    user->reduceHp(4); // the bar waits for the next refresh
    EXPECT_EQ(shownHp(*user), "9");
    user->hideHp();
    EXPECT_FALSE(user->hpRoot->gameObject()->activeSelf());
    user->showHp();
    EXPECT_TRUE(user->hpRoot->gameObject()->activeSelf());
}

TEST_F(FighterState, MomentumIsPaidOnlyWhenThereIsEnoughAndOnlyChangesAreTold) {
    std::vector<int> told;
    engine::Subscription subscription = user->curAP.subscribe([&](const int& ap) { told.push_back(ap); });
    user->SetCurAP(1);
    // More than the single point there is, so nothing is paid and nobody is told.
    user->CostCurAP(2);
    EXPECT_EQ(user->curAP.value(), 1);
    EXPECT_FALSE(user->enoughAP(2));
    user->CostCurAP(1);
    user->SetCurAP(3);
    user->SetCurAP(3);
    user->addCurAP(1);
    // The 0 arrives on subscribing; then 1, 0, 3 and 4 follow. The refused payment and the second
    // SetCurAP(3) leave no entry.
    EXPECT_EQ(told, (std::vector<int>{0, 1, 0, 3, 4}));
}

TEST_F(FighterState, MovingTheBoardRecordFreesTheOldCellAndMarksTheNewOne) {
    enemy->updateGrid(&at(1, 1));
    EXPECT_EQ(at(0, 1).gridTypee, GridType::none);
    EXPECT_FALSE(at(0, 1).onGo);
    EXPECT_EQ(at(1, 1).gridTypee, GridType::enemy);
    EXPECT_EQ(at(1, 1).onGo.get(), enemy->gameObject());
    EXPECT_EQ(enemy->getGrid(), &at(1, 1));

    // Freeing has to come before marking; the other way round the fighter would wipe its own mark.
    user->updateGrid(&at(2, 1)); // its own cell: freed, then marked again
    EXPECT_EQ(at(2, 1).gridTypee, GridType::player);
    EXPECT_EQ(at(2, 1).onGo.get(), user->gameObject());
}

TEST_F(FighterState, ATriggerFromIdleIsFiredAloneAndFromAnyOtherStateAfterForceIdle) {
    user->animState("punch");
    EXPECT_EQ(triggersOf("User"), (std::vector<std::string>{"punch"}));
    // Lets the punch state begin, so the next trigger comes from a state other than idle.
    step(2);
    ASSERT_TRUE(inState(*user, "punch"));
    user->animState("hitByPunch");
    // The list still holds the first punch; only the last two entries come from the second call.
    EXPECT_EQ(triggersOf("User"), (std::vector<std::string>{"punch", "forceIdle", "hitByPunch"}));
    step(3);
    EXPECT_TRUE(inState(*user, "hitByPunch"));
}

TEST_F(FighterState, DyingSwitchesTheRagdollOnOrElseFiresTheDiedTrigger) {
    user->animState("died");
    EXPECT_TRUE(isDown(*user));
    EXPECT_TRUE(triggersOf("User").empty());

    // Without a ragdoll the fighter falls back to the animation.
    enemy->ragdollUtility = nullptr;
    enemy->animState("died");
    EXPECT_EQ(triggersOf("Enemy1"), (std::vector<std::string>{"died"}));
    runFor(1.5);
    EXPECT_TRUE(inState(*enemy, "died"));
}

TEST_F(FighterState, ADeadFighterGoesDownAfterItsDelayAndIsRemovedThirtySecondsLater) {
    // Held as a reference that turns false once the object is destroyed; the raw enemy pointer
    // could not be asked then.
    engine::Ref<engine::GameObject> body = enemy->gameObject();
    enemy->died(1.5f, 30.0f);
    // The clock reads 1.4, 1.6, 31.4 and 31.7 seconds at the four stops, around the fall at 1.5
    // and the removal at 31.5.
    runFor(1.4);
    EXPECT_FALSE(isDown(*enemy));
    EXPECT_TRUE(enemy->hpRoot->gameObject()->activeSelf());
    runFor(0.2);
    EXPECT_TRUE(isDown(*enemy));
    EXPECT_FALSE(enemy->hpRoot->gameObject()->activeSelf());
    runFor(29.8);
    EXPECT_TRUE(body);
    runFor(0.3);
    EXPECT_FALSE(body);
}

TEST_F(FighterState, TheKnockOutBlowThrowsTheBodyDownAwayFromTheAttacker) {
    // Centred under the enemy, which stands at (1, 0, 0), so the falling body has something to
    // land on.
    scenes::makeSolidShape("Floor", nullptr, {engine::PrimitiveType::Plane, {1, 0, 0}, {3, 1, 3}, {}, engine::Color::white()});
    // The blow alone decides: no carried-over motion of the hit reaction, and the body faces
    // across the blow, where left to itself it would fold forwards or backwards.
    enemy->ragdollUtility->setCarryOverVelocity(false);
    enemy->transform()->setRotation(engine::Quaternion::euler(0, 90, 0));
    engine::Vector3 spot = enemy->transform()->position();
    engine::Vector3 hipsStanding = enemy->transform()->find("Body/Hips")->position();
    // With no hit points left, the hit below is treated as the knock-out blow.
    enemy->hp = 0;
    // The attacker stands first on one side, then on the other, so a body that always falls the
    // same way fails.
    for (float side : {-1.0f, 1.0f}) {
        user->transform()->setPosition(spot + engine::Vector3{0, 0, side});
        enemy->beHitAnim("punch", user);
        runFor(3.0);
        ASSERT_TRUE(isDown(*enemy));
        engine::Vector3 hips = enemy->transform()->find("Body/Hips")->position();
        engine::Vector3 fell{hips.x - hipsStanding.x, 0, hips.z - hipsStanding.z};
        // With the attacker at side 1 the hips have to move to z below -0.3, and at side -1 to
        // above 0.3; the product covers both.
        EXPECT_LT(fell.z * side, -0.3f) << "away from an attacker on side " << side;
        EXPECT_LT(std::fabs(fell.x), std::fabs(fell.z)) << side;
        EXPECT_LT(hips.y, 0.5f);
        // Puts the body back on its feet and on its spot, so that the second round starts like the
        // first.
        enemy->ragdollUtility->disableRagdoll();
        enemy->transform()->setPosition(spot);
        step();
    }
}

TEST_F(FighterState, TheBarFacesTheWayTheCameraLooks) {
    camera->transform()->setRotation(engine::Quaternion::euler(35, 210, 0));
    // Turned away from the other fighter, so a bar that merely followed its owner would be
    // noticed.
    user->transform()->setRotation(engine::Quaternion::euler(0, 90, 0));
    step();
    const engine::Transform& view = *camera->transform();
    EXPECT_LT(engine::Vector3::angle(user->hpRoot->forward(), view.forward()), 0.1f);
    EXPECT_LT(engine::Vector3::angle(enemy->hpRoot->forward(), view.forward()), 0.1f);
    // The up direction is compared as well, since a bar could face the right way and still be
    // tilted.
    EXPECT_LT(engine::Vector3::angle(user->hpRoot->up(), view.up()), 0.1f);
}

TEST_F(FighterState, TheTestKeysSwitchTheRagdollOnAndOff) {
    runtime().input().keyDown(engine::KeyCode::R);
    step();
    EXPECT_TRUE(isDown(*user));
    EXPECT_TRUE(isDown(*enemy));
    // R is let go first, so that only A is down when the ragdoll is switched off.
    runtime().input().keyUp(engine::KeyCode::R);
    runtime().input().keyDown(engine::KeyCode::A);
    step(2);
    EXPECT_FALSE(isDown(*user));
}

} // namespace
