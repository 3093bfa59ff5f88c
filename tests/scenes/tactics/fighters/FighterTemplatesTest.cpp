/*
 * Checks the fighter prefabs and their animations: the parts they carry, their colours and size,
 * the path from each trigger to its state, and the poses at chosen moments. Poses are measured as
 * positions of named body parts relative to the fighter, with y up and z forward. The user is
 * spawned without a ragdoll, so that all its motion comes from the animator. Since a pose has to
 * start from idle, tests let one animation finish before starting the next.
 */
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "scenes/tactics/fighters/FighterAnimations.h"
#include "scenes/tactics/fighters/FighterFixture.h"

namespace {

using testing_support::FighterFixture;

// Every trigger the card moves, the hit reactions and dying fire.
const char* const MoveTriggers[] = {
    "jumpKick",
    "throwingKnife",
    "dash",
    "grabHead_right",
    "grabHead_left",
    "grabHead_forward",
    "frontKick",
    "slip_forward",
    "slip_back",
    "slip_left",
    "slip_right",
    "push",
    "xuanFenTui",
    "aoe1",
    "aoe2",
    "punch",
    "hitByJumpKick",
    "hitByFrontKick",
    "hitByPunch",
    "hitByThrowingKnife",
    "hitByxuanFenTui",
    "hitByaoe1",
    "hitByaoe2",
    "hitByGrabHead_left",
    "hitByGrabHead_right",
    "hitByGrabHead_forward",
};

class FighterTemplates : public FighterFixture {
protected:
    void SetUp() override {
        makeBoard(3, 3);
        user = spawnUser(1, 1);
        user->ragdollUtility = nullptr; // so "died" plays its own animation
        step();
    }

    // Converts to the fighter's own space, so the numbers do not depend on its cell or the way it
    // faces. The path must exist, since the result of find is used unchecked.
    engine::Vector3 local(const char* path) const {
        return user->transform()->inverseTransformPoint(user->transform()->find(path)->position());
    }
    // Plays a trigger from idle and stops `seconds` into its state.
    void pose(const char* trigger, double seconds) {
        user->animState(trigger);
        step();
        // Leaves only this helper when it fails; the calling test carries on. From idle, one frame
        // is enough to enter the state.
        ASSERT_TRUE(inState(*user, trigger)) << trigger;
        runFor(seconds);
    }

    Player* user = nullptr;
};

TEST_F(FighterTemplates, EachFighterCarriesItsBarAnimatorAndRagdollAndOnlyEnemiesAnAi) {
    // The enemy is checked under both of its paths, and both must carry an AiBehavour.
    for (const char* path : {"Prefabs/Player", "Prefabs/Enemy", "Enemy"}) {
        engine::GameObject* fighter = engine::instantiate(*engine::Resources::loadPrefab(path));
        auto* player = fighter->getComponent<Player>();
        // Stops here, because the lines below read the player's fields.
        ASSERT_NE(player, nullptr) << path;
        EXPECT_TRUE(player->hpRoot && player->hpImg && player->hpText) << path;
        // Image and text have to hang under hpRoot, or hiding and turning the root would leave
        // them behind.
        EXPECT_TRUE(player->hpImg->transform()->isChildOf(player->hpRoot.get())) << path;
        EXPECT_TRUE(player->hpText->transform()->isChildOf(player->hpRoot.get())) << path;
        EXPECT_EQ(player->animator.get(), fighter->getComponent<engine::Animator>()) << path;
        EXPECT_EQ(player->ragdollUtility.get(), fighter->getComponent<engine::RagdollUtility>()) << path;
        EXPECT_EQ(fighter->getComponent<AiBehavour>() != nullptr, std::string(path) != "Prefabs/Player")
            << path;
    }
}

TEST_F(FighterTemplates, TheUsersFighterAndTheEnemiesWearDifferentColours) {
    Player* enemy = spawnEnemy(0, 0);
    // Walks from a part's path to the main colour of its material; each part named below needs a
    // MeshRenderer.
    auto colourOf = [](const Player& fighter, const char* part) {
        return fighter.transform()
            ->find(part)
            ->gameObject()
            ->getComponent<engine::MeshRenderer>()
            ->material()
            .mainColor();
    };
    for (const char* part : {"Body/Hips/Torso/Chest", "Body/Hips/Pelvis"}) {
        EXPECT_FALSE(colourOf(*user, part) == colourOf(*enemy, part)) << part;
    }
    EXPECT_FALSE(user->hpImg->color() == enemy->hpImg->color());
}

TEST_F(FighterTemplates, AFighterStandsAboutOnePointEightUnitsTallFacingForward) {
    // The measured point of the skull lies below its top, hence the added 0.135.
    float top = local("Body/Hips/Torso/Head/Skull").y + 0.135f;
    EXPECT_NEAR(top, 1.8f, 0.1f);
    // The foot is close to height zero, so the fighter neither floats nor sinks into the floor.
    EXPECT_NEAR(local("Body/Hips/LegL/ShinL/FootL").y, 0.0f, 0.06f);
    // The band sits in front of the fighter's middle, which shows that the face points along
    // positive z.
    EXPECT_GT(local("Body/Hips/Torso/Head/Band").z, 0.05f);
    EXPECT_GT(local("HpRoot").y, top);
}

TEST_F(FighterTemplates, EveryTriggerLeadsFromIdleToItsOwnStateAndBackToIdle) {
    for (const char* trigger : MoveTriggers) {
        EXPECT_TRUE(inState(*user, "idle")) << "before " << trigger;
        user->animState(trigger);
        step();
        EXPECT_TRUE(inState(*user, trigger)) << trigger;
        // Two seconds are enough for each of these animations to end; the check at the head of the
        // loop then confirms the return to idle.
        runFor(2.0);
    }
    // The loop looks for idle only before a trigger, so the last one is checked here.
    EXPECT_TRUE(inState(*user, "idle"));
}

TEST_F(FighterTemplates, ForceIdleCutsAnyStateShortAndDiedStaysDown) {
    user->animState("aoe2");
    // Gets well into aoe2, so that the punch has to interrupt it.
    step(3);
    user->animState("punch");
    // animState sends forceIdle first, so the first frame shows idle and the second the punch.
    step();
    EXPECT_TRUE(inState(*user, "idle"));
    step();
    EXPECT_TRUE(inState(*user, "punch"));
    runFor(1.0);
    user->animState("died");
    // Far longer than the moves above take; unlike them, "died" has no way back to idle by itself.
    runFor(5.0);
    EXPECT_TRUE(inState(*user, "died"));
}

TEST_F(FighterTemplates, APunchThrowsTheRightFistForwardAtShoulderHeight) {
    // Taken while idle, as the measure for how far the fist travels.
    engine::Vector3 guard = local("Body/Hips/Torso/ArmR/ForearmR/HandR");
    pose("punch", 0.2);
    engine::Vector3 fist = local("Body/Hips/Torso/ArmR/ForearmR/HandR");
    // Both checks matter: the first asks for movement from the guard, the second for real reach in
    // front of the body.
    EXPECT_GT(fist.z, guard.z + 0.2f);
    EXPECT_GT(fist.z, 0.55f);
    EXPECT_NEAR(fist.y, local("Body/Hips/Torso/ArmR").y, 0.15f);
}

TEST_F(FighterTemplates, AFrontKickRaisesTheRightFootForward) {
    pose("frontKick", 0.25);
    engine::Vector3 foot = local("Body/Hips/LegR/ShinR/FootR");
    EXPECT_GT(foot.z, 0.6f);
    EXPECT_GT(foot.y, 0.7f);
    // The left foot stays down and carries the weight, so the kick is not a jump.
    EXPECT_LT(local("Body/Hips/LegL/ShinL/FootL").y, 0.1f);
}

TEST_F(FighterTemplates, HitReactionsRecoilAndAFallEndsOnTheFloor) {
    // The standing head is the reference for all three reactions below.
    engine::Vector3 head = local("Body/Hips/Torso/Head");
    pose("hitByPunch", 0.05);
    EXPECT_LT(local("Body/Hips/Torso/Head/Skull").z, head.z - 0.05f); // thrown back
    // The reaction has to be over first: from another state animState would go through idle, and
    // the single frame in pose would not reach the new state.
    runFor(1.0);
    pose("hitByFrontKick", 0.1);
    EXPECT_GT(local("Body/Hips/Torso/Head/Skull").z, head.z + 0.2f); // doubled over
    EXPECT_LT(local("Body/Hips/Torso/Head").y, head.y - 0.1f);
    runFor(1.0);
    pose("died", 1.2);
    EXPECT_LT(local("Body/Hips/Torso/Head/Skull").y, 0.4f);
    EXPECT_LT(local("Body/Hips/Torso/Head/Skull").z, -1.0f); // flat on its back
}

TEST_F(FighterTemplates, TheClipsKeyTheLimbsAndNeverMoveTheFighterItself) {
    for (const engine::AnimatorController::State& state : scenes::tactics::fighterController()->states()) {
        // The clip is used in the next lines, so a state without one ends the test.
        ASSERT_TRUE(state.clip) << state.name;
        // Root motion would shift the fighter itself off the spot where the game placed it.
        EXPECT_FALSE(state.clip->hasRootMotion()) << state.name;
        // At least twelve curves, so a clip that moves only one or two joints is noticed.
        EXPECT_GE(state.clip->curves().size(), 12u) << state.name;
    }
}

} // namespace
