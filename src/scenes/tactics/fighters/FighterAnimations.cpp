/*
 * Defines the fighters' moves as keyed joint angles and wires them into an animator state machine.
 * The clip functions build their clips through ClipMaker, actionClips gathers the attacks,
 * movements and reactions, and buildController gives each of those a state and a trigger named
 * after the clip. Idle is the hub: actions start from it and return to it, while died is left only
 * through forceIdle. One fighterController overload shares a single machine; the other builds a
 * new one per call, with extra actions and an optional run.
 */
#include "scenes/tactics/fighters/FighterAnimations.h"

#include "engine/anim/AnimatorController.h"
#include "scenes/tactics/fighters/ClipMaker.h"
#include "scenes/tactics/fighters/FighterFigure.h"

#include <string>
#include <utility>
#include <vector>

namespace scenes::tactics {
namespace {

using engine::Vector3;
namespace f = figure;

// A slow breath that peaks halfway through the two seconds. It starts and ends in the guard
// stance, so the loop has no jump. The arms drift 4 degrees in opposite directions, the left to
// -44 and the right to -36.
ClipRef idle() {
    return ClipMaker("idle", 2.0f, true)
        .swing(f::Torso, {{1.0f, {8, 0, 0}}})
        .swing(f::ArmL, {{1.0f, {-44, 0, -11}}})
        .swing(f::ArmR, {{1.0f, {-36, 0, 11}}})
        .shift({{1.0f, {0, -0.02f, 0}}})
        .done();
}

// The forearm opens from -95 to -4 degrees as the upper arm rises, which makes the arm straight.
// The torso's -25 about y turns it to its left and so brings the right shoulder forward. Equal
// keys at 0.12 and 0.3 hold the blow out for 0.18 seconds before the return to guard.
ClipRef punch() {
    return ClipMaker("punch", 0.5f)
        .swing(f::ArmR, {{0.12f, {-92, 0, 2}}, {0.3f, {-92, 0, 2}}})
        .swing(f::ForearmR, {{0.12f, {-4, 0, 0}}, {0.3f, {-4, 0, 0}}})
        .swing(f::Torso, {{0.12f, {10, -25, 0}}, {0.3f, {10, -25, 0}}})
        .swing(f::LegL, {{0.12f, {-22, 0, -4}}, {0.3f, {-22, 0, -4}}})
        .swing(f::LegR, {{0.12f, {16, 0, 4}}, {0.3f, {16, 0, 4}}})
        .shift({{0.12f, {0, -0.03f, 0.1f}}, {0.3f, {0, -0.03f, 0.1f}}})
        .done();
}

// The knee comes up bent first (thigh -60, shin 95), then the shin snaps straight at 0.2 with the
// leg about level. It folds again at 0.5, so the foot is drawn back before it is set down. The
// torso leans back against the raised leg.
ClipRef frontKick() {
    return ClipMaker("frontKick", 0.6f)
        .swing(f::LegR, {{0.1f, {-60, 0, 2}}, {0.2f, {-95, 0, 0}}, {0.35f, {-95, 0, 0}}, {0.5f, {-40, 0, 2}}})
        .swing(f::ShinR, {{0.1f, {95, 0, 0}}, {0.2f, {0, 0, 0}}, {0.35f, {0, 0, 0}}, {0.5f, {70, 0, 0}}})
        .swing(f::Torso, {{0.2f, {-15, 0, 0}}, {0.35f, {-15, 0, 0}}})
        .swing(f::ArmL, {{0.2f, {-20, 0, -35}}})
        .swing(f::ArmR, {{0.2f, {10, 0, 30}}})
        .done();
}

ClipRef jumpKick() {
    return ClipMaker("jumpKick", 1.0f)
        .shift({{0.15f, {0, -0.12f, 0}}, {0.45f, {0, 0.7f, 0}}, {0.75f, {0, 0.3f, 0}}})
        .swing(f::LegR, {{0.15f, {-30, 0, 4}}, {0.45f, {-90, 0, 0}}, {0.7f, {-85, 0, 0}}})
        .swing(f::ShinR, {{0.15f, {60, 0, 0}}, {0.45f, {0, 0, 0}}, {0.7f, {0, 0, 0}}})
        .swing(f::LegL, {{0.15f, {-30, 0, -4}}, {0.45f, {-40, 0, -4}}})
        .swing(f::ShinL, {{0.15f, {60, 0, 0}}, {0.45f, {110, 0, 0}}})
        .swing(f::Torso, {{0.15f, {25, 0, 0}}, {0.45f, {-20, 0, 0}}})
        .swing(f::ArmL, {{0.45f, {30, 0, -40}}})
        .swing(f::ArmR, {{0.45f, {30, 0, 40}}})
        .done();
}

// The torso winds up 25 degrees to the right with the arm raised, then turns 20 to the left as the
// arm comes down and the forearm straightens at 0.35, the moment of release. The body's step
// forward peaks at that same time.
ClipRef throwingKnife() {
    return ClipMaker("throwingKnife", 0.6f)
        .swing(f::ArmR, {{0.2f, {-165, 0, 12}}, {0.35f, {-75, 0, 4}}})
        .swing(f::ForearmR, {{0.2f, {60, 0, 0}}, {0.35f, {0, 0, 0}}})
        .swing(f::Torso, {{0.2f, {-5, 25, 0}}, {0.35f, {15, -20, 0}}})
        .swing(f::ArmL, {{0.2f, {-80, 0, -10}}, {0.35f, {-30, 0, -20}}})
        .shift({{0.35f, {0, 0, 0.08f}}})
        .done();
}

// The legs swap places every 0.15 seconds, and each arm swings against the leg on its own side: at
// 0.15 the left leg is forward at -40 and the left arm back at 35. The shift only bobs up and
// down, so the clip covers no ground by itself.
ClipRef dash() {
    return ClipMaker("dash", 0.6f)
        .swing(f::Torso, {{0.1f, {25, 0, 0}}, {0.5f, {25, 0, 0}}})
        .swing(f::LegL, {{0.15f, {-40, 0, 0}}, {0.3f, {35, 0, 0}}, {0.45f, {-40, 0, 0}}})
        .swing(f::LegR, {{0.15f, {35, 0, 0}}, {0.3f, {-40, 0, 0}}, {0.45f, {35, 0, 0}}})
        .swing(f::ShinL, {{0.15f, {20, 0, 0}}, {0.3f, {80, 0, 0}}, {0.45f, {20, 0, 0}}})
        .swing(f::ShinR, {{0.15f, {80, 0, 0}}, {0.3f, {20, 0, 0}}, {0.45f, {80, 0, 0}}})
        .swing(f::ArmL, {{0.15f, {35, 0, -10}}, {0.3f, {-60, 0, -10}}, {0.45f, {35, 0, -10}}})
        .swing(f::ArmR, {{0.15f, {-60, 0, 10}}, {0.3f, {35, 0, 10}}, {0.45f, {-60, 0, 10}}})
        .shift({{0.15f, {0, 0.06f, 0}}, {0.3f, {0, 0, 0}}, {0.45f, {0, 0.06f, 0}}})
        .done();
}

// Both hands seize the head in front, then slam it at `slamAt`; `torsoSlam` aims the slam.
ClipRef grabHead(const char* name, float slamAt, float length, Vector3 torsoSlam) {
    // The torso first turns the other way by 0.3 of the slam's turn: a slam to 60 degrees winds up
    // to -18, and a straight one does not turn. For the keys to stay in order, slamAt * 0.7 must
    // come after 0.25 and slamAt + 0.2 before the length; a slam at 1.0 gives torso keys at 0.25,
    // 0.7, 1.0 and 1.2 in a 1.5 second clip.
    return ClipMaker(name, length)
        .swing(f::ArmL, {{0.25f, {-85, 0, 8}}, {slamAt, {-60, 0, 5}}})
        .swing(f::ArmR, {{0.25f, {-85, 0, -8}}, {slamAt, {-60, 0, -5}}})
        .swing(f::ForearmL, {{0.25f, {-15, 0, 0}}, {slamAt, {-10, 0, 0}}})
        .swing(f::ForearmR, {{0.25f, {-15, 0, 0}}, {slamAt, {-10, 0, 0}}})
        .swing(f::Torso, {{0.25f, {10, 0, 0}},
                          {slamAt * 0.7f, {-5, -torsoSlam.y * 0.3f, 0}},
                          {slamAt, torsoSlam},
                          {slamAt + 0.2f, torsoSlam}})
        .shift({{slamAt, {0, -0.05f, 0.12f}}})
        .done();
}

// The caller gives the lean and the leg angles that set the direction; the bent knees and the dip
// are common to all. The lean is halved at 0.45, so a torso at 30 passes 15 on its way back to the
// guard's 5.
ClipRef slip(const char* name, Vector3 lean, Vector3 legL, Vector3 legR) {
    return ClipMaker(name, 0.6f)
        .swing(f::Torso, {{0.2f, lean}, {0.45f, lean * 0.5f}})
        .swing(f::LegL, {{0.2f, legL}})
        .swing(f::LegR, {{0.2f, legR}})
        .swing(f::ShinL, {{0.2f, {50, 0, 0}}})
        .swing(f::ShinR, {{0.2f, {50, 0, 0}}})
        .shift({{0.2f, {0, -0.18f, 0}}, {0.45f, {0, -0.06f, 0}}})
        .done();
}

// Both arms shoot out level and nearly straight, and the torso and the step forward put the body's
// weight behind them. Everything is held from 0.15 to 0.3.
ClipRef push() {
    return ClipMaker("push", 0.5f)
        .swing(f::ArmL, {{0.15f, {-88, 0, 4}}, {0.3f, {-88, 0, 4}}})
        .swing(f::ArmR, {{0.15f, {-88, 0, -4}}, {0.3f, {-88, 0, -4}}})
        .swing(f::ForearmL, {{0.15f, {-5, 0, 0}}, {0.3f, {-5, 0, 0}}})
        .swing(f::ForearmR, {{0.15f, {-5, 0, 0}}, {0.3f, {-5, 0, 0}}})
        .swing(f::Torso, {{0.15f, {20, 0, 0}}, {0.3f, {20, 0, 0}}})
        .swing(f::LegL, {{0.15f, {-28, 0, -4}}, {0.3f, {-28, 0, -4}}})
        .swing(f::LegR, {{0.15f, {22, 0, 4}}, {0.3f, {22, 0, 4}}})
        .shift({{0.15f, {0, -0.04f, 0.14f}}, {0.3f, {0, -0.04f, 0.14f}}})
        .done();
}

// The body uses turn because swing would end on the guard's 0 degrees and spin it back again.
// Ending on 360 completes the circle and faces the same way as the guard. The right leg is held
// out to the side while the torso leans away from it to the left.
ClipRef xuanFenTui() {
    return ClipMaker("xuanFenTui", 0.8f)
        .turn(f::Body, {{0, {0, 0, 0}}, {0.4f, {0, 180, 0}}, {0.8f, {0, 360, 0}}})
        .swing(f::LegR, {{0.2f, {-20, 0, 75}}, {0.6f, {-20, 0, 75}}})
        .swing(f::ShinR, {{0.2f, {0, 0, 0}}, {0.6f, {0, 0, 0}}})
        .swing(f::Torso, {{0.2f, {0, 0, 25}}, {0.6f, {0, 0, 25}}})
        .swing(f::ArmL, {{0.2f, {-10, 0, -70}}, {0.6f, {-10, 0, -70}}})
        .swing(f::ArmR, {{0.2f, {-10, 0, 70}}, {0.6f, {-10, 0, 70}}})
        .done();
}

// A leap with the arms overhead that lands at 0.45 in a wide squat, the arms thrown out sideways.
// The landing pose is held until 0.6 for the body, arms and thighs.
ClipRef aoe1() {
    return ClipMaker("aoe1", 0.8f)
        .shift({{0.3f, {0, 0.35f, 0}}, {0.45f, {0, -0.18f, 0}}, {0.6f, {0, -0.18f, 0}}})
        .swing(f::ArmL, {{0.3f, {-150, 0, -20}}, {0.45f, {-10, 0, -85}}, {0.6f, {-10, 0, -85}}})
        .swing(f::ArmR, {{0.3f, {-150, 0, 20}}, {0.45f, {-10, 0, 85}}, {0.6f, {-10, 0, 85}}})
        .swing(f::LegL, {{0.45f, {-10, 0, -22}}, {0.6f, {-10, 0, -22}}})
        .swing(f::LegR, {{0.45f, {-10, 0, 22}}, {0.6f, {-10, 0, 22}}})
        .swing(f::ShinL, {{0.45f, {40, 0, 0}}})
        .swing(f::ShinR, {{0.45f, {40, 0, 0}}})
        .done();
}

// The raised arms and the backward lean build up for half a second, then everything comes down by
// 0.8 and stays there until 1.0.
ClipRef aoe2() {
    return ClipMaker("aoe2", 1.2f)
        .swing(f::ArmL, {{0.5f, {-170, 0, -10}}, {0.8f, {-30, 0, -40}}, {1.0f, {-30, 0, -40}}})
        .swing(f::ArmR, {{0.5f, {-170, 0, 10}}, {0.8f, {-30, 0, 40}}, {1.0f, {-30, 0, 40}}})
        .swing(f::ForearmL, {{0.5f, {-20, 0, 0}}, {0.8f, {0, 0, 0}}})
        .swing(f::ForearmR, {{0.5f, {-20, 0, 0}}, {0.8f, {0, 0, 0}}})
        .swing(f::Torso, {{0.5f, {-15, 0, 0}}, {0.8f, {40, 0, 0}}, {1.0f, {40, 0, 0}}})
        .shift({{0.5f, {0, 0.1f, 0}}, {0.8f, {0, -0.22f, 0}}, {1.0f, {0, -0.22f, 0}}})
        .done();
}

// Reactions: the blow lands at once, the body recoils and recovers.
ClipRef hitByPunch() {
    // The head hangs on the torso, so their angles add up: at 0.08 it is thrown back by 20 and 32,
    // about 52 degrees in all.
    return ClipMaker("hitByPunch", 0.5f)
        .swing(f::Head, {{0.08f, {-32, 12, 0}}, {0.25f, {-20, 8, 0}}})
        .swing(f::Torso, {{0.08f, {-20, 8, 0}}, {0.25f, {-12, 4, 0}}})
        .swing(f::ArmL, {{0.08f, {-10, 0, -35}}})
        .swing(f::ArmR, {{0.08f, {-10, 0, 35}}})
        .shift({{0.08f, {0, 0, -0.1f}}})
        .done();
}

// Unlike a punch to the head, this folds the torso forward over the blow while the whole body is
// pushed back by 0.15.
ClipRef hitByFrontKick() {
    return ClipMaker("hitByFrontKick", 0.6f)
        .swing(f::Torso, {{0.1f, {45, 0, 0}}, {0.35f, {35, 0, 0}}})
        .swing(f::Head, {{0.1f, {20, 0, 0}}})
        .swing(f::ArmL, {{0.1f, {-50, 0, 20}}})
        .swing(f::ArmR, {{0.1f, {-50, 0, -20}}})
        .swing(f::ForearmL, {{0.1f, {-100, 0, 0}}})
        .swing(f::ForearmR, {{0.1f, {-100, 0, 0}}})
        .shift({{0.1f, {0, -0.08f, -0.15f}}, {0.35f, {0, -0.06f, -0.1f}}})
        .done();
}

// Keying the body rather than the torso tips the whole figure backwards about its feet.
ClipRef hitByJumpKick() {
    return ClipMaker("hitByJumpKick", 0.9f)
        .swing(f::Body, {{0.1f, {-35, 0, 0}}, {0.45f, {-20, 0, 0}}})
        .swing(f::Head, {{0.1f, {-30, 0, 0}}})
        .swing(f::ArmL, {{0.1f, {-150, 0, -30}}, {0.45f, {-90, 0, -30}}})
        .swing(f::ArmR, {{0.1f, {-150, 0, 30}}, {0.45f, {-90, 0, 30}}})
        .shift({{0.1f, {0, 0, -0.25f}}, {0.45f, {0, 0, -0.15f}}})
        .done();
}

// The right arm is brought across the front with the elbow bent and held there until 0.4, while
// the torso stays bent and turned.
ClipRef hitByThrowingKnife() {
    return ClipMaker("hitByThrowingKnife", 0.6f)
        .swing(f::Torso, {{0.08f, {25, 20, 0}}, {0.4f, {20, 15, 0}}})
        .swing(f::Head, {{0.08f, {15, 0, 0}}})
        .swing(f::ArmR, {{0.08f, {-60, 0, -20}}, {0.4f, {-60, 0, -20}}})
        .swing(f::ForearmR, {{0.08f, {-110, 0, 0}}, {0.4f, {-110, 0, 0}}})
        .done();
}

ClipRef hitByXuanFenTui() {
    // The lower-case x in the name counts: buildController uses the clip's name as both state and
    // trigger, so it must match what sets the trigger.
    return ClipMaker("hitByxuanFenTui", 0.7f)
        .swing(f::Body, {{0.2f, {0, 40, 0}}})
        .swing(f::Torso, {{0.2f, {5, 0, 30}}})
        .swing(f::Head, {{0.2f, {0, 0, 20}}})
        .done();
}

ClipRef hitByAoe(const char* name, float length, float drop, float bend) {
    // The crouch is reached at 0.15 and held until 0.6 of the length, which is 0.42 in a 0.7
    // second clip, so the length must be over 0.25. The drop is given as a positive distance.
    return ClipMaker(name, length)
        .shift({{0.15f, {0, -drop, 0}}, {length * 0.6f, {0, -drop, 0}}})
        .swing(f::LegL, {{0.15f, {-30, 0, -4}}, {length * 0.6f, {-30, 0, -4}}})
        .swing(f::LegR, {{0.15f, {-30, 0, 4}}, {length * 0.6f, {-30, 0, 4}}})
        .swing(f::ShinL, {{0.15f, {60, 0, 0}}, {length * 0.6f, {60, 0, 0}}})
        .swing(f::ShinR, {{0.15f, {60, 0, 0}}, {length * 0.6f, {60, 0, 0}}})
        .swing(f::Torso, {{0.15f, {bend, 0, 0}}, {length * 0.6f, {bend, 0, 0}}})
        .done();
}

// Seized by the head and slammed against the wall at `slamAt`: backwards for the slam ahead of
// the attacker, sideways for the slams to its left and right.
ClipRef hitByGrabHead(const char* name, float slamAt, float length, Vector3 torsoSlam, Vector3 bodySlam) {
    // The body's zero key at 0.2 keeps it upright until the head is held. From there the angles
    // add up: the forward slam tilts the body by -20 and the torso by another -45. Slam times here
    // equal those of the matching grabHead clips, 0.65 forward and 1.0 sideways; change them
    // together or attacker and victim fall out of step. The last keys need slamAt + 0.3 to be
    // below the length.
    return ClipMaker(name, length)
        .swing(f::Torso, {{0.2f, {20, 0, 0}}, {slamAt, torsoSlam}, {slamAt + 0.3f, torsoSlam}})
        .swing(f::Head, {{0.2f, {25, 0, 0}}, {slamAt, torsoSlam * 0.5f}, {slamAt + 0.3f, torsoSlam * 0.5f}})
        .swing(f::Body, {{0.2f, {0, 0, 0}}, {slamAt, bodySlam}, {slamAt + 0.3f, bodySlam}})
        .swing(f::ArmL, {{0.2f, {-60, 0, -30}}, {slamAt, {-20, 0, -50}}})
        .swing(f::ArmR, {{0.2f, {-60, 0, 30}}, {slamAt, {-20, 0, 50}}})
        .swing(f::LegL, {{slamAt, {-20, 0, -8}}})
        .swing(f::ShinL, {{slamAt, {40, 0, 0}}})
        .done();
}

// Falls flat on its back and stays down.
ClipRef died() {
    // Here settle leaves out the closing guard key that would stand the body up again. The body
    // falls to -88, bounces to -84 and comes to rest at -88.
    return ClipMaker("died", 1.2f)
        .settle(f::Body,
                {{0.25f, {-10, 0, 0}}, {0.7f, {-88, 0, 0}}, {0.85f, {-84, 0, 0}}, {1.0f, {-88, 0, 0}}})
        .settle(f::Torso, {{0.7f, {-5, 0, 0}}})
        .settle(f::Head, {{0.7f, {-20, 20, 0}}})
        .settle(f::ArmL, {{0.7f, {-150, 0, -45}}})
        .settle(f::ArmR, {{0.7f, {-120, 0, 55}}})
        .settle(f::ForearmL, {{0.7f, {-20, 0, 0}}})
        .settle(f::ForearmR, {{0.7f, {-30, 0, 0}}})
        .settle(f::LegL, {{0.7f, {-15, 0, -10}}})
        .settle(f::LegR, {{0.7f, {0, 0, 12}}})
        .settle(f::ShinL, {{0.7f, {30, 0, 0}}})
        .settle(f::ShinR, {{0.7f, {5, 0, 0}}})
        .done();
}

// Names must be unique, as each becomes a state and its trigger. Idle and died are left out
// because they are not entered and left the way actions are.
std::vector<ClipRef> actionClips() {
    return {
        punch(),
        frontKick(),
        jumpKick(),
        throwingKnife(),
        dash(),
        grabHead("grabHead_forward", 0.65f, 1.3f, {50, 0, 0}),
        grabHead("grabHead_right", 1.0f, 1.5f, {20, 60, -25}),
        grabHead("grabHead_left", 1.0f, 1.5f, {20, -60, 25}),
        slip("slip_forward", {30, 0, 0}, {-45, 0, -4}, {20, 0, 4}),
        slip("slip_back", {-25, 0, 0}, {-20, 0, -4}, {35, 0, 4}),
        slip("slip_left", {5, 0, 25}, {-5, 0, -30}, {0, 0, 8}),
        slip("slip_right", {5, 0, -25}, {0, 0, -8}, {-5, 0, 30}),
        push(),
        xuanFenTui(),
        aoe1(),
        aoe2(),
        hitByPunch(),
        hitByFrontKick(),
        hitByJumpKick(),
        hitByThrowingKnife(),
        hitByXuanFenTui(),
        hitByAoe("hitByaoe1", 0.7f, 0.25f, 30),
        hitByAoe("hitByaoe2", 0.9f, 0.35f, 50),
        hitByGrabHead("hitByGrabHead_forward", 0.65f, 1.6f, {-45, 0, 0}, {-20, 0, 0}),
        hitByGrabHead("hitByGrabHead_left", 1.0f, 1.7f, {10, 0, -45}, {0, 0, -15}),
        hitByGrabHead("hitByGrabHead_right", 1.0f, 1.7f, {10, 0, 45}, {0, 0, 15}),
    };
}

std::shared_ptr<const engine::AnimatorController> buildController(std::vector<ClipRef> actions, const ClipRef& run) {
    auto controller = std::make_shared<engine::AnimatorController>("Fighter");
    controller->addState({"idle", idle()});
    // Starting from any state, this is also the one way out of died.
    controller->addTransition({std::string(engine::AnimatorController::AnyState),
                               "idle",
                               {engine::AnimatorCondition::trigger("forceIdle")},
                               {},
                               0.1f});
    for (const ClipRef& clip : actions) {
        controller->addState({clip->name(), clip});
        // With punch, for example, the trigger "punch" blends in from idle over 0.08 seconds, and
        // the clip's end blends back over 0.15 without any trigger. Actions do not lead directly
        // into each other.
        controller->addTransition(
            {"idle", clip->name(), {engine::AnimatorCondition::trigger(clip->name())}, {}, 0.08f});
        controller->addTransition({clip->name(), "idle", {}, 1.0f, 0.15f});
    }
    controller->addState({"died", died()});
    controller->addTransition({"idle", "died", {engine::AnimatorCondition::trigger("died")}, {}, 0.1f});
    // Added last, so that from idle a trigger set while running is taken first.
    if (run) {
        // No exit time is given in either direction, so the run stops when the boolean turns false
        // and not at the end of its loop.
        controller->addState({run->name(), run});
        controller->addTransition({"idle", run->name(), {engine::AnimatorCondition::isTrue("run")}, {}, 0.1f});
        controller->addTransition({run->name(), "idle", {engine::AnimatorCondition::isFalse("run")}, {}, 0.1f});
    }
    return controller;
}

} // namespace

std::shared_ptr<const engine::AnimatorController> fighterController() {
    // Built on the first call; later calls return the same machine.
    static const std::shared_ptr<const engine::AnimatorController> controller = buildController(actionClips(), nullptr);
    return controller;
}

std::shared_ptr<const engine::AnimatorController> fighterController(const std::vector<ClipRef>& moreActions,
                                                                    const ClipRef& run) {
    // The extra clips must not be null and must not reuse a name from the built-in list. Only run
    // may be null, which leaves the run state out.
    std::vector<ClipRef> actions = actionClips();
    actions.insert(actions.end(), moreActions.begin(), moreActions.end());
    return buildController(std::move(actions), run);
}

} // namespace scenes::tactics
