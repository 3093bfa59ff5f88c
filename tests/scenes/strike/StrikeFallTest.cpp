#include "engine/anim/RagdollUtility.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"
#include "scenes/strike/StrikeSceneFixture.h"
#include "scenes/tactics/fighters/FighterFigure.h"
#include "strike/Kelvane4/Player.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

namespace {

using engine::Vector3;
using testing_support::StrikeSceneFixture;
namespace figure = scenes::tactics::figure;

// Box-like parts of the drawn body (a shoe, the pelvis) lie on rounded solids and poke out at
// their corners, and a limb that slams down sinks a little for a step or two before it is pushed
// back out: this much, no more, lies beyond a surface, at rest and at the moment of impact.
constexpr float RestingSlack = 0.1f;
constexpr float ImpactSlack = 0.15f;
constexpr float FenceFace = 14.0f - 0.15f; // the inner face of the arena's boards on +x

// How far the drawn body reaches: its lowest point and its farthest along +x.
struct Reach {
    float lowest = 1e9f;
    float farthestX = -1e9f;
};

Reach reachOf(const Kelvane4::Player& fighter) {
    Reach reach;
    for (engine::MeshRenderer* part : fighter.gameObject()->getComponentsInChildren<engine::MeshRenderer>()) {
        for (const Vector3& vertex : part->mesh()->vertices()) {
            const Vector3 at = part->transform()->transformPoint(vertex);
            reach.lowest = std::min(reach.lowest, at.y);
            reach.farthestX = std::max(reach.farthestX, at.x);
        }
    }
    return reach;
}

class StrikeFall : public StrikeSceneFixture {
protected:
    // The scene opened and its striker held still: no run, no search, no routine of its own.
    Kelvane4::Player& openWithTheStrikerHeld(const std::string& scene) {
        open(scene);
        playFor(0.2);
        Kelvane4::Player& striker = *game().mPlayer;
        striker.stopAllRoutines();
        striker.StopRun();
        striker.StopSearchTarget();
        return striker;
    }

    struct Fall {
        bool rested = false; // within the time given
        Reach deepest;       // on the way
        Reach lying;         // at the end
    };
    // Steps frames at full speed, whatever the fight asks for, until the body lies still.
    Fall fallToRest(const Kelvane4::Player& victim, double seconds) {
        Fall fall;
        for (int frame = 0; frame < static_cast<int>(seconds / FrameStep) && !fall.rested; ++frame) {
            engine::Time::setTimeScale(1.0f);
            runtime().step(FrameStep);
            fall.lying = reachOf(victim);
            fall.deepest.lowest = std::min(fall.deepest.lowest, fall.lying.lowest);
            fall.deepest.farthestX = std::max(fall.deepest.farthestX, fall.lying.farthestX);
            fall.rested = victim.ragdollUtility->isResting();
        }
        return fall;
    }
    static void expectOnTheFloor(const Fall& fall) {
        EXPECT_GT(fall.lying.lowest, -RestingSlack) << "no limb lies sunk into the floor";
        EXPECT_GT(fall.deepest.lowest, -ImpactSlack) << "no limb went into the floor as it landed";
    }
};

struct Blow {
    const char* scene;
    const char* attack;
};
void PrintTo(const Blow& blow, std::ostream* out) {
    *out << blow.attack << " in " << blow.scene;
}

// Every variant's blows: the kicks and the knife at the chest, the head grab at the head.
const Blow Blows[] = {
    {"Game4", "frontKick"},     {"Game4", "dashAndFrontKick"},
    {"Game4", "throwingKnife"}, {"Game4", "grabHead_left"},
    {"Game2", "frontKick"},     {"Game2", "dashAndFrontKick"},
    {"Game2", "throwingKnife"}, {"Game2", "dashAndGrabHead_left"},
    {"Game3", "frontKick"},     {"Game3", "throwingKnife"},
};

class StruckBody : public StrikeFall, public ::testing::WithParamInterface<Blow> {};

} // namespace

TEST_P(StruckBody, FallsAwayFromTheAttacker) {
    Kelvane4::Player& striker = openWithTheStrikerHeld(GetParam().scene);
    Kelvane4::Player& victim = *game().curEnemys.at(1);
    // The blow alone decides, as in the replay: the knock-back's motion carried into the fall
    // would throw the body back by itself. Struck from the front, the body doubled up over the
    // blow would otherwise fold forwards onto its attacker.
    victim.ragdollUtility->setCarryOverVelocity(false);
    const Vector3 stood = victim.position();
    striker.transform()->setPosition(stood + victim.transform()->forward());
    victim.beHitAnim(GetParam().attack, &striker);
    const Fall fall = fallToRest(victim, 6.0);
    ASSERT_TRUE(fall.rested) << "still moving after six seconds";

    const Vector3 away = (stood - striker.position()).normalized();
    const Vector3 head = victim.entityGo->transform()->find(figure::Head)->position() - victim.position();
    const float along = Vector3::dot(head, away);
    const float sideways = std::fabs(Vector3::cross(head, away).y);
    EXPECT_GT(along, 0.7f) << "the head lies beyond the feet, away from the attacker";
    EXPECT_LT(sideways, along) << "the body fell along the blow";
    EXPECT_LT(head.y, 0.4f) << "it lies on the floor";
    expectOnTheFloor(fall);
}

INSTANTIATE_TEST_SUITE_P(EveryBlow, StruckBody, ::testing::ValuesIn(Blows), [](const auto& info) {
    return std::string(info.param.scene) + "_" + info.param.attack;
});

TEST_F(StrikeFall, AStrikerKickedAtTheFenceComesToRestInsideIt) {
    Kelvane4::Player& striker = openWithTheStrikerHeld("Game4");
    Kelvane4::Player& enemy = *game().curEnemys.at(1);
    // Run to the edge of the floor between two posts, and kicked outwards there.
    striker.transform()->setPosition({13.0f, 0.0f, 1.0f});
    enemy.transform()->setPosition({12.0f, 0.0f, 1.0f});
    striker.transform()->lookAt(enemy.position());
    playFor(0.1);
    striker.beHitAnim("dashAndFrontKick", &enemy);
    const Fall fall = fallToRest(striker, 6.0);
    EXPECT_TRUE(fall.rested) << "still moving after six seconds";
    EXPECT_GT(fall.deepest.farthestX, FenceFace - 0.3f) << "the body reached the fence";
    EXPECT_LT(fall.lying.farthestX, FenceFace + RestingSlack) << "no limb lies in the boards";
    EXPECT_LT(fall.deepest.farthestX, FenceFace + ImpactSlack)
        << "no limb went into the boards as it struck them";
    expectOnTheFloor(fall);
}
