/*
 * Checks how the effect controller pools timed effects by name, how it copies arrow markers
 * outside that pool, and that the scene controllers can be reached before start-up steps run. The
 * main fixture registers a small particle prefab, loads a scene with a controller and steps one
 * frame; its tests then call the controller directly and read its pool and child objects.
 * Lifetimes are measured by stepping frames of game time, not by waiting. A second fixture loads a
 * scene in which the order of creation matters.
 */
#include "feedback/EffectCtrl.h"

#include "engine/fx/ParticleSystem.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "feedback/MusicCtrl.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using engine::Vector3;

// The burst of five gives a test an exact particle count to expect, and parList hands those
// particles to the SFXItem. The object's own name differs from the resource name, so a test can
// tell that a pooled copy was renamed.
GameObject* buildSplash() {
    GameObject* splash = GameObject::create("Splash");
    auto* particles = splash->addComponent<engine::ParticleSystem>(engine::ParticleSettings{.burst = 5});
    splash->addComponent<SFXItem>()->parList = {particles};
    return splash;
}

// A level scene with an effect controller, one pooled effect resource and a marker object.
class Effects : public testing_support::RuntimeFixture {
protected:
    Effects() {
        runtime().resources().addPrefab("SFX/BloodSplash", engine::Prefab("Splash", buildSplash));
        loadScene("Level", [] {
            GameObject* marker = GameObject::create("Marker");
            marker->transform()->setPosition({0.0f, -50.0f, 0.0f});
            GameObject::create("EffectCtrl")->addComponent<EffectCtrl>()->ArrowGo = marker;
        });
        step();
    }

    static EffectCtrl& effects() { return *EffectCtrl::instance; }
    static std::vector<engine::Ref<GameObject>>& pool(const std::string& name) {
        return effects().sfxPool[name];
    }
    // Steps whole frames of 1/60 s until about `seconds` of game time have passed.
    void play(float seconds) { step(static_cast<int>(seconds * 60.0f + 0.5f)); }
};

TEST_F(Effects, AShowingEffectGetsASecondCopyAndAFinishedOneIsReusedWhereAsked) {
    effects().PlaySFX("BloodSplash", {1.0f, 0.0f, 0.0f}, engine::Quaternion::identity());
    play(2.0f);
    // The first effect is 2 s old and still showing, so this call has to make a second copy
    // instead of moving the first.
    effects().PlaySFX("BloodSplash", {2.0f, 0.0f, 0.0f}, engine::Quaternion::identity());
    ASSERT_EQ(pool("BloodSplash").size(), 2u);
    GameObject* first = pool("BloodSplash")[0];
    EXPECT_EQ(first->name(), "BloodSplash");
    EXPECT_EQ(first->transform()->parent(), effects().transform());
    // This brings the first copy to 5.5 s and the second to 3.5 s. One must be hidden and the
    // other still showing, so the lifetime lies between those two ages.
    play(3.5f);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_TRUE(pool("BloodSplash")[1]->activeSelf());
    // Two more seconds bring the second copy to 5.5 s as well. With both idle, the next call must
    // take entry 0 and leave the list at two.
    play(2.0f);
    Vector3 there{3.0f, 0.0f, -2.0f};
    effects().PlaySFX("BloodSplash", there, engine::Quaternion::euler(0.0f, 90.0f, 0.0f));
    ASSERT_EQ(pool("BloodSplash").size(), 2u);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(first->transform()->position(), there);
    // The burst leaves from where the effect shows, not from where it last was.
    const auto& particles = first->getComponent<engine::ParticleSystem>()->particles();
    ASSERT_EQ(particles.size(), 5u);
    EXPECT_EQ(particles[0].position, there);
}

TEST_F(Effects, DeactivationEndsThePendingLifetimeSoAReusedEffectLivesItsFullTime) {
    effects().PlaySFX("BloodSplash", {}, engine::Quaternion::identity());
    GameObject* splash = pool("BloodSplash")[0];
    play(4.0f);
    splash->setActive(false);
    // A timer left over from the first showing would run out no later than 5.5 s after the first
    // call, which is 1.5 s into this one, and would hide the effect before the check at 2 s.
    effects().PlaySFX("BloodSplash", {}, engine::Quaternion::identity());
    play(2.0f);
    EXPECT_TRUE(splash->activeSelf());
    play(3.5f);
    EXPECT_FALSE(splash->activeSelf());
}

TEST_F(Effects, AnEffectWithoutAResourceShowsNothing) {
    effects().PlaySFX("Fireworks", {}, engine::Quaternion::identity());
    EXPECT_TRUE(pool("Fireworks").empty());
    EXPECT_EQ(effects().transform()->childCount(), 0);
}

TEST_F(Effects, WithTheDebugKeysOnTheTestKeyPlaysArrowsAtHeadHeight) {
    runtime().resources().addPrefab("SFX/Arrows", engine::Prefab("Arrows", buildSplash));
    runtime().input().keyDown(engine::KeyCode::B);
    step();
    EXPECT_TRUE(pool("Arrows").empty()) << "the debug keys are off";
    runtime().input().keyUp(engine::KeyCode::B);
    step();
    runtime().application().debugKeys = true;
    // The key was released and a frame stepped while the debug keys were still off, so this counts
    // as a fresh press.
    runtime().input().keyDown(engine::KeyCode::B);
    step();
    ASSERT_EQ(pool("Arrows").size(), 1u);
    EXPECT_EQ(pool("Arrows")[0]->transform()->position(), Vector3(0.0f, 1.0f, 0.0f));
}

TEST_F(Effects, EveryMarkerIsANewCopyUnderTheController) {
    effects().PlayArrowSFX({1.0f, 0.0f, -1.0f}, engine::Quaternion::identity());
    effects().PlayArrowSFX({2.0f, 0.0f, -1.0f}, engine::Quaternion::identity());
    ASSERT_EQ(effects().transform()->childCount(), 2);
    EXPECT_EQ(effects().transform()->getChild(1)->position(), Vector3(2.0f, 0.0f, -1.0f));
    EXPECT_NE(effects().transform()->getChild(0)->gameObject(), effects().ArrowGo.get());
    // Markers bypass the named pool: two calls give two children and no list, so none of them is
    // reused.
    EXPECT_TRUE(effects().sfxPool.empty());
}

} // namespace

namespace {

// Made before the controllers in its scene, it looks for them in its start-up step.
class EarlyReader : public engine::Component {
public:
    void start() override {
        sawEffects = EffectCtrl::instance;
        sawMusic = MusicCtrl::instance;
    }
    bool sawEffects = false;
    bool sawMusic = false;
};

class Publishing : public testing_support::RuntimeFixture {};

TEST_F(Publishing, TheSceneControllersArePublishedBeforeAnyStartUpStep) {
    EarlyReader* reader = nullptr;
    // The reader is created first, so its start-up step would find no controller if the instances
    // were set in the controllers' own start-up steps.
    loadScene("Level", [&reader] {
        reader = GameObject::create("Reader")->addComponent<EarlyReader>();
        GameObject::create("EffectCtrl")->addComponent<EffectCtrl>();
        GameObject::create("MusicCtrl")->addComponent<MusicCtrl>();
    });
    step();
    EXPECT_TRUE(reader->sawEffects);
    EXPECT_TRUE(reader->sawMusic);
}

} // namespace
