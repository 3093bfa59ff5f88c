/*
 * Records the position, rotation and animation of units and puts them back. The fixture creates
 * two animated units and steps once, after which both are in the manager's `states`; LogState()
 * stores each unit's state there and PlayBack() applies the latest one. The tests disturb the
 * units between those calls to show what is restored, what is left alone and how units join and
 * leave the list.
 */
#include "prototypes/throw/PlaybackManager.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "support/RuntimeFixture.h"

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;
using ThrowBullet::PlayBack::PlaybackManager;
using ThrowBullet::PlayBack::PlaybackUnit;

namespace {

class Playback : public testing_support::RuntimeFixture {
protected:
    Playback() {
        loadScene("Units", [this] {
            for (const char* name : {"Thrower", "Target"}) {
                GameObject* body = GameObject::create(name);
                body->addComponent<engine::Animator>()->setController(controller());
                units.push_back(body->addComponent<PlaybackUnit>());
            }
        });
        step();
    }

    static std::shared_ptr<const engine::AnimatorController> controller() {
        // A fresh unit is expected in idle, so finding it in wave shows that disturb() or a
        // playback put it there.
        auto made = std::make_shared<engine::AnimatorController>();
        made->addState({.name = "idle", .length = 2.0f, .loop = true});
        made->addState({.name = "wave", .length = 1.0f, .loop = true});
        return made;
    }

    // Moves, turns and re-animates every unit away from where it was.
    void disturb(float by) {
        // Works from the current position, so calls add up: unit 0 goes from (1, 0, 2) to (2, 0,
        // 4) with 1, then to (4, 0, 8) with 2.
        for (PlaybackUnit* unit : units) {
            unit->transform()->setPosition(unit->transform()->position() + Vector3(by, 0.0f, 2.0f * by));
            unit->transform()->rotate(Vector3::up(), 40.0f * by);
            unit->animator->play("wave");
        }
        step(20);
    }

    std::vector<PlaybackUnit*> units;
};

} // namespace

TEST_F(Playback, APlaybackPutsEveryUnitBackIntoItsLatestSnapshot) {
    units[0]->transform()->setPosition({1, 0, 2});
    units[1]->transform()->setRotation(Quaternion::euler(0, 90, 0));
    step(30);
    PlaybackManager::Instance()->LogState();
    disturb(1.0f);
    PlaybackManager::Instance()->LogState();
    // Copied after the second LogState(), so it holds the snapshot that the playback must bring
    // back.
    auto first = PlaybackManager::Instance()->states;
    disturb(2.0f);
    PlaybackManager::Instance()->PlayBack();
    for (std::size_t i = 0; i < units.size(); ++i) {
        const ThrowBullet::PlayBack::UnitState& logged = *first[i].second;
        EXPECT_TRUE(units[i]->transform()->position() == logged.transform.position) << "unit " << i;
        EXPECT_TRUE(units[i]->transform()->rotation() == logged.transform.rotation) << "unit " << i;
        engine::AnimatorStateInfo now = units[i]->animator->getCurrentAnimatorStateInfo(0);
        // The first snapshot was taken in idle, so wave rules it out.
        EXPECT_TRUE(now.isName("wave"));
        EXPECT_NEAR(now.normalizedTime, logged.animatorStateInfo.normalizedTime, 1e-5f);
    }
    EXPECT_TRUE(units[0]->transform()->position() == Vector3(2, 0, 4)) << "the second snapshot, not the first";
}

TEST_F(Playback, APlaybackBeforeAnySnapshotLeavesTheUnitsWhereTheyAre) {
    units[0]->transform()->setPosition({3, 0, 1});
    step(5);
    PlaybackManager::Instance()->PlayBack();
    EXPECT_TRUE(units[0]->transform()->position() == Vector3(3, 0, 1)) << "not moved to the origin";
    EXPECT_TRUE(units[0]->animator->getCurrentAnimatorStateInfo(0).isName("idle"));
    // Above zero, so the playback did not restart the animation either.
    EXPECT_GT(units[0]->animator->getCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
}

TEST_F(Playback, AUnitIsRegisteredOnceAndLeavesWhenDestroyed) {
    PlaybackManager* manager = PlaybackManager::Instance();
    ASSERT_EQ(manager->states.size(), 2u);
    manager->AddPlaybackUnit(units[0]);
    EXPECT_EQ(manager->states.size(), 2u);
    PlaybackManager::Instance()->LogState();
    engine::destroy(units[1]->gameObject());
    step();
    ASSERT_EQ(manager->states.size(), 1u);
    EXPECT_EQ(manager->states[0].first, units[0]);
    // The snapshot was taken while both units lived; playing back now must work with the one that
    // remains.
    PlaybackManager::Instance()->PlayBack();
}
