/*
 * Checks the shared services a fight calls on: delayed sounds, time scale and camera shake, and
 * effects. Each test starts a fight, calls the service or presses a key, and then looks at the
 * trace, the camera or the scene. Several checks are for something that must not happen, so they
 * first set up what would make it visible.
 */
#include "strike/StrikeFixture.h"

#include "engine/scene/Resources.h"
#include "feedback/ScreenFeedback.h"
#include "strike/Kelvane4/publicFun.h"

namespace {

class StrikeServices : public testing_support::Kelvane4Fight {};

} // namespace

TEST_F(StrikeServices, ADelayedSoundPlaysAtFullVolumeAfterItsScaledDelay) {
    startFight();
    Kelvane4::MusicCtrl::instance->PlayAudioEffectDelay("hit", 0.6f);
    // 0.58 s is just short of the 0.6 s delay, and the next run ends just past it at 0.62 s.
    runFor(0.58);
    EXPECT_FALSE(traced(R"("clip":"hit","volume":1)"));
    runFor(0.04);
    EXPECT_TRUE(traced(R"("clip":"hit","volume":1)"));
}

TEST_F(StrikeServices, TheShakeIsSwitchedOffAndTheTimeScaleOnlySetsTheShakeFlag) {
    startFight();
    auto* shake = engine::Camera::main()->gameObject()->addComponent<ShakeCamera>();
    // The component starts disabled, so a call or key that switched the shake on would show.
    shake->setEnabled(false);
    Kelvane4::publicFun& feedback = *Kelvane4::publicFun::Instance();
    feedback.MTimeScale(1.0f);
    EXPECT_TRUE(feedback.canShakeCamera);
    feedback.shakeCamera();
    EXPECT_FALSE(shake->enabled());
    feedback.MTimeScale(0.2f);
    EXPECT_FLOAT_EQ(timeScale(), 0.2f);
    // A scale of 1.0 sets the flag and 0.2 clears it.
    EXPECT_FALSE(feedback.canShakeCamera);
    runtime().input().keyDown(engine::KeyCode::S);
    step();
    EXPECT_FALSE(shake->enabled());
}

TEST_F(StrikeServices, TheShakeRoutineJoltsTheCameraWithinItsMagnitudeAndPutsItBack) {
    startFight();
    engine::Transform& view = *engine::Camera::main()->transform();
    const engine::Vector3 rest = view.localPosition();
    Kelvane4::publicFun& feedback = *Kelvane4::publicFun::Instance();
    feedback.startRoutine(feedback.Shake(0.2f, 0.1f));
    // A routine that did nothing would pass every bound below, so some movement is required as
    // well.
    bool moved = false;
    for (int frame = 0; frame < 20; ++frame) {
        const engine::Vector3 offset = view.localPosition() - rest;
        moved = moved || offset.sqrMagnitude() > 0.0f;
        EXPECT_LE(std::fabs(offset.x), 0.1f + 1e-5f);
        EXPECT_LE(std::fabs(offset.y), 0.1f + 1e-5f);
        EXPECT_FLOAT_EQ(offset.z, 0.0f);
        step();
    }
    EXPECT_TRUE(moved);
    // By now the routine is over, and the camera must be back exactly where it was.
    runFor(0.5);
    EXPECT_EQ(view.localPosition(), rest);
}

TEST_F(StrikeServices, TheEffectsHaveNoDeveloperKey) {
    // The prefab is registered so that an effect started by the key could be found. Without it,
    // finding nothing would prove nothing.
    runtime().resources().addPrefab("SFX/Arrows", engine::Prefab("Arrows", [] {
                                        engine::GameObject* volley = engine::GameObject::create("Arrows");
                                        volley->addComponent<engine::ParticleSystem>();
                                        return volley;
                                    }));
    startFight();
    runtime().input().keyDown(engine::KeyCode::B);
    step(2);
    EXPECT_FALSE(engine::GameObject::find("Arrows"));
}
