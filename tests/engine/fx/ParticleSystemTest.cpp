/*
 * Plays particle systems frame by frame and checks their particle counts, their playing, emitting
 * and alive states, and how particles move and fade. Most tests replace the settings of the
 * fixture's splash, call play(), then step frames of 1/60 s, so expected values follow from the
 * step count. The seed test builds its own runtime for each spray instead, so that no random state
 * carries over from one run to the next.
 */
#include "engine/fx/ParticleSystem.h"

#include "engine/Runtime.h"
#include "engine/render/RenderRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneCatalog.h"
#include "engine/scene/SceneSystem.h"
#include "engine/time/Clock.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class Particles : public testing_support::RuntimeFixture {
protected:
    // The system is created inside the scene callback, so tests can use splash only because that
    // callback has run by the time the constructor ends.
    Particles() {
        loadScene("Level",
                  [this] { splash = GameObject::create("BloodSplash")->addComponent<ParticleSystem>(); });
    }
    ParticleSystem* splash = nullptr;
};

// The particle positions of one spray under a fresh runtime with the given seed.
std::vector<Vector3> sprayWithSeed(std::uint32_t seed) {
    RuntimeOptions options;
    options.seed = seed;
    Runtime runtime(std::move(options));
    ParticleSystem* system = nullptr;
    // The lambda captures by reference and runs during load(), which is what sets system before
    // play() uses it.
    runtime.catalog().add("Spray", [&] {
        system = GameObject::create("Spray")->addComponent<ParticleSystem>(
            ParticleSettings{.rate = 0.0f, .burst = 20, .coneAngle = 180.0f});
    });
    runtime.scenes().load("Spray");
    system->play();
    for (int i = 0; i < 10; ++i) {
        runtime.step(1.0 / 60.0);
    }
    // The runtime is local and ends with this function, so values are returned, not pointers to
    // its particles.
    std::vector<Vector3> positions;
    for (const Particle& particle : system->particles()) {
        positions.push_back(particle.position);
    }
    return positions;
}

} // namespace

TEST_F(Particles, ASystemStaysAliveAfterStopUntilItsLastParticleDies) {
    // Assigning a braced list replaces the whole settings object: fields not named here return to
    // their defaults.
    splash->settings() = {.loop = true, .rate = 60.0f, .lifetime = 0.5f};
    splash->play();
    // One second is twice the lifetime, so births and deaths balance at 60 * 0.5 = 30. The
    // tolerance of 1 covers a particle right at its end.
    step(60);
    EXPECT_TRUE(splash->isPlaying());
    EXPECT_NEAR(static_cast<int>(splash->particles().size()), 30, 1) << "60 a second for half a second each";
    splash->stop();
    EXPECT_FALSE(splash->isPlaying());
    EXPECT_TRUE(splash->isAlive());
    // 29 frames are 0.483 s, just short of the newest particle's 0.5 s; two more make 0.517 s.
    step(29);
    EXPECT_TRUE(splash->isAlive());
    step(2);
    EXPECT_FALSE(splash->isAlive());
    EXPECT_TRUE(splash->particles().empty());
    EXPECT_TRUE(traced(R"("event":"effect_played","object":"BloodSplash")"));
}

TEST_F(Particles, AOneShotBurstEndsItsCycleThenPlaysOnWhileItsParticlesLive) {
    splash->settings() = {.duration = 0.2f, .rate = 0.0f, .burst = 12, .lifetime = 0.5f};
    splash->play();
    // The burst comes out within play() itself, before any step.
    EXPECT_EQ(splash->particles().size(), 12u);
    // The 0.2 s cycle is 12 frames, so 13 end it. The particles last 30 frames, and 13 + 18 = 31
    // outlives them.
    step(13);
    EXPECT_FALSE(splash->isEmitting());
    EXPECT_TRUE(splash->isPlaying());
    step(18);
    EXPECT_FALSE(splash->isPlaying());
    EXPECT_FALSE(splash->isAlive());
    splash->play();
    EXPECT_EQ(splash->particles().size(), 12u) << "a finished system plays again";
}

TEST_F(Particles, ParticlesFlyAlongTheConeFallAndFadeInScaledTime) {
    splash->transform()->setEulerAngles({0, 90, 0}); // forward is +x
    splash->settings() = {.rate = 0.0f,
                          .burst = 5,
                          .lifetime = 1.0f,
                          .speed = 2.0f,
                          .color = Color(1, 0, 0, 1),
                          .endColor = Color(1, 0, 0, 0),
                          .coneAngle = 0.0f,
                          .gravity = 10.0f};
    Time::setTimeScale(0.5f);
    splash->play();
    step(30); // 0.25 s of scaled time
    ASSERT_EQ(splash->particles().size(), 5u);
    for (const Particle& particle : splash->particles()) {
        // x is 2 * 0.25 = 0.5 and alpha 1 - 0.25 = 0.75. The ideal fall is 10 * 0.25² / 2 =
        // 0.3125; the looser bound leaves room for stepwise integration.
        EXPECT_NEAR(particle.position.x, 0.5f, 1e-3f);
        EXPECT_LT(particle.position.y, -0.25f);
        EXPECT_NEAR(particle.color.a, 0.75f, 1e-3f);
    }
    splash->settings().coneAngle = 30.0f;
    // The old particles must go first: gravity has bent them to about 51 degrees from +x, beyond
    // the 30 allowed below.
    splash->stop(true);
    splash->play();
    for (const Particle& particle : splash->particles()) {
        EXPECT_LE(Vector3::angle(particle.velocity, Vector3::right()), 30.0f + 1e-3f);
    }
}

TEST_F(Particles, DeactivatingClearsAndTheCountStaysUnderItsCap) {
    splash->settings() = {.loop = true, .rate = 0.0f, .burst = 50, .maxParticles = 20};
    splash->play();
    EXPECT_EQ(splash->particles().size(), 20u);
    splash->gameObject()->setActive(false);
    EXPECT_FALSE(splash->isAlive());
    EXPECT_TRUE(splash->particles().empty());
}

TEST_F(Particles, TheRendererListsEnabledSystemsOnly) {
    auto listed = [] { return Runtime::current().service<RenderRegistry>().particleSystems(); };
    ParticleSystem* second = GameObject::create("Sparks")->addComponent<ParticleSystem>();
    // Vector equality also checks the order: splash was created first.
    EXPECT_EQ(listed(), (std::vector<ParticleSystem*>{splash, second}));
    splash->setEnabled(false);
    EXPECT_EQ(listed(), std::vector<ParticleSystem*>{second});
    destroy(second->gameObject());
    step();
    EXPECT_TRUE(listed().empty());
}

TEST(ParticleDeterminism, TheSameSeedSpraysTheSameParticles) {
    std::vector<Vector3> first = sprayWithSeed(7);
    ASSERT_EQ(first.size(), 20u);
    EXPECT_EQ(sprayWithSeed(7), first);
    // Without this, a runtime that ignored its seed would pass.
    EXPECT_NE(sprayWithSeed(8), first);
}
