/*
 * Checks how a level is decided: won when no target stands, failed when one stands and no bullet
 * is left, otherwise still open. openWith() prepares that state and starts the event counter last;
 * the decision is then triggered by CheckWin() or by the end of a stone. One GameProcessControl
 * instance outlives the scenes, so the tests also look at what it keeps and what it drops when a
 * scene is replaced.
 */
#include "prototypes/throw/GameProcessControl.h"

#include "engine/anim/RagdollUtility.h"
#include "engine/scene/SceneSystem.h"
#include "prototypes/throw/Bullet.h"
#include "prototypes/throw/Enemy.h"
#include "ThrowFixture.h"

#include <algorithm>
#include <vector>

using namespace throw_testing;

namespace {

class LevelState : public ThrowFixture {
protected:
    // A level of `standing` living and `down` fallen targets, with `bullets` left.
    void openWith(int standing, int down, int bullets) {
        // Appends to `targets`, so a second call in one test needs it cleared first. The fallen
        // targets are the last `down` entries.
        openLevel([this, standing, down] {
            for (int i = 0; i < standing + down; ++i) {
                targets.push_back(GameObject::create("Target")->addComponent<Enemy>());
            }
            counter = GameObject::create("Counter")->addComponent<EventCounter>();
        });
        for (int i = 0; i < down; ++i) {
            targets[static_cast<std::size_t>(standing + i)]->Die(Vector3::zero());
        }
        GameProcessControl::Instance()->BulletLeft = bullets;
        // Listening starts after the deaths and the bullet count are in place, so the counter
        // holds only events from the test itself.
        counter->listenToTheLevel();
    }

    // A stone that ends when destroyed, as every stone does.
    engine::Ref<Bullet> stoneOnTheWay() {
        auto* stone = GameObject::create("Stone")->addComponent<Bullet>();
        stone->trajectory = trajectory;
        stone->speed = 1.0f;
        return stone;
    }

    std::vector<Enemy*> targets;
    EventCounter* counter = nullptr;
};

struct Outcome {
    int standing;
    int down;
    int bullets;
    int wins;
    int fails;
};

} // namespace

TEST_F(LevelState, EveryCheckDecidesFromTheTargetsStandingAndTheBulletsLeft) {
    // A count of -1 with a target standing fails just as 0 does.
    const Outcome cases[] = {
        {0, 2, 2, 1, 0}, // all down with bullets left: won
        {1, 1, 0, 0, 1}, // one standing and nothing left to throw: failed
        {1, 1, 1, 0, 0}, // one standing, one bullet left: play on
        {1, 0, -1, 0, 1},
        {0, 0, 1, 1, 0}, // no target at all: won
    };
    for (const Outcome& c : cases) {
        // The old pointers belong to the scene that openWith() is about to replace.
        targets.clear();
        openWith(c.standing, c.down, c.bullets);
        GameProcessControl::Instance()->CheckWin();
        EXPECT_EQ(counter->wins, c.wins) << c.standing << " standing, " << c.down << " down, " << c.bullets << " left";
        EXPECT_EQ(counter->fails, c.fails) << c.standing << " standing, " << c.down << " down, " << c.bullets << " left";
        EXPECT_EQ(GameProcessControl::Instance()->enemies.size(), static_cast<std::size_t>(c.standing + c.down))
            << "the targets of the last scene have left the registry";
    }
}

TEST_F(LevelState, WithTwoStonesInFlightAndNoneLeftAFailureMayBeFollowedByAWin) {
    openWith(1, 0, 0);
    engine::Ref<Bullet> first = stoneOnTheWay();
    engine::Ref<Bullet> second = stoneOnTheWay();
    step();
    engine::destroy(first->gameObject());
    step();
    EXPECT_EQ(counter->fails, 1) << "the first stone ends while the target stands";
    targets[0]->Die(Vector3::zero());
    EXPECT_FALSE(GameProcessControl::Instance()->CheckEnemyAlive()) << "a target is down from the moment it dies";
    // With no target standing the empty bullet count no longer matters, so this stone's end is a
    // win.
    engine::destroy(second->gameObject());
    step();
    EXPECT_EQ(counter->wins, 1) << "there is no latch: the second stone's end announces the win as well";
    EXPECT_EQ(counter->fails, 1);
}

TEST_F(LevelState, TheStateOutlivesAReloadWhoseTargetsRegisterAnew) {
    openWith(2, 0, 3);
    GameProcessControl* level = GameProcessControl::Instance();
    level->AddEnemy(targets[0]);
    EXPECT_EQ(level->enemies.size(), 2u) << "a target is registered once";
    // Kept as Refs, which turn false when their targets are destroyed; the plain pointers in
    // `targets` could not tell.
    std::vector<engine::Ref<Enemy>> old(targets.begin(), targets.end());
    level->Restart();
    step(3);
    // One activation comes from openWith() and one from Restart(), so a count of two proves that
    // the reload took place.
    EXPECT_EQ(std::count_if(traceLines().begin(), traceLines().end(),
                            [](const std::string& line) { return line.find(R"("scene_activated","name":"Throw")") != std::string::npos; }),
              2);
    EXPECT_FALSE(old[0]) << "the old targets went with their scene";
    EXPECT_EQ(GameProcessControl::Instance(), level);
    EXPECT_EQ(level->BulletLeft, 3);
    ASSERT_EQ(level->enemies.size(), 2u) << "only the new scene's targets are registered";
    EXPECT_TRUE(level->enemies[0] && level->enemies[1]);
}

TEST_F(LevelState, ADyingTargetGoesLimpAndIsPushedByATenthOfTheForce) {
    // The targets of openWith() have no RagdollUtility, so this test builds its own body.
    openLevel([] {
        GameObject* body = GameObject::create("Target");
        body->transform()->setPosition({1.0f, 0.0f, 5.0f});
        body->addComponent<engine::RagdollUtility>();
        body->addComponent<Enemy>();
    });
    auto* target = GameObject::find("Target")->getComponent<Enemy>();
    target->Die({0.0f, 0.0f, 0.5f});
    EXPECT_FALSE(target->Alive);
    EXPECT_TRUE(target->ragdollUtility->isRagdollOn());
    // 5 + 0.5 / 10 = 5.05; the push moves the target's own transform.
    EXPECT_NEAR(target->transform()->position().z, 5.05f, 1e-5f);
}
