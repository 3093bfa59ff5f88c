/*
 * Moves casters in jumps and checks what their sweeps hit and what a hit does. A caster sweeps
 * from its place in the previous frame to the present one, so a scenario needs one step() to set
 * the start and then fly() to cover a distance. Hits reach listeners through RayHitEvent; a caster
 * tagged as a bullet also kills targets, spawns effects and ends at the environment. The helpers
 * line up parts and casters along z at height 1, while the last test uses a full figure.
 */
#include "prototypes/throw/RayCaster.h"

#include "engine/anim/RagdollUtility.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "prototypes/throw/EffectManager.h"
#include "prototypes/throw/Enemy.h"
#include "prototypes/throw/RayCasterManager.h"
#include "ThrowFixture.h"
#include "support/HumanFigure.h"

#include <vector>

using namespace throw_testing;

namespace {

// Records every hit a caster reports.
class HitLog : public engine::Component {
public:
    std::vector<std::string> parts;
    void onHit(RayCaster*, const engine::RaycastHit& hit) { parts.push_back(hit.gameObject()->name()); }
};

class SweptHits : public testing_support::RuntimeFixture {
protected:
    SweptHits() { loadScene("Hits", [] {}); }

    // A box on `layer` standing at `z`, `depth` thick along z.
    static GameObject* part(const char* name, float z, float depth, const char* layer, engine::Transform* parent = nullptr) {
        GameObject* object = GameObject::create(name);
        if (parent) {
            object->transform()->setParent(parent, false);
        }
        // Set after parenting, so `z` is a world position even under a target's root.
        object->transform()->setPosition({0.0f, 1.0f, z});
        object->setLayer(engine::LayerMask::nameToLayer(layer));
        object->addComponent<engine::BoxCollider>()->setSize({1.0f, 1.0f, depth});
        return object;
    }

    // A target whose only body part is a thin slab at `z`.
    static Enemy* target(const char* name, float z) {
        GameObject* root = GameObject::create(name);
        root->transform()->setPosition({0.0f, 0.0f, z});
        part("Chest", z, 0.2f, "EnemyRagdoll", root->transform());
        root->addComponent<engine::RagdollUtility>();
        return root->addComponent<Enemy>();
    }

    static RayCaster* caster(CastType type, bool bullet) {
        GameObject* object = GameObject::create("Stone");
        if (bullet) {
            // The tag alone separates a bullet from a caster whose hits change nothing; the rest
            // of the set-up is the same.
            object->setTag("Bullet");
        }
        object->transform()->setPosition({0.0f, 1.0f, 0.0f});
        auto* made = object->addComponent<RayCaster>();
        made->castType = type;
        made->radius = 0.1f;
        return made;
    }

    static void effects() {
        auto* manager = GameObject::create("EffectManager")->addComponent<EffectManager>();
        // An inactive template: spawned copies are named "Hit(Clone)", which is what hitEffects()
        // counts, so the template itself is left out.
        GameObject* hit = GameObject::create("Hit");
        hit->setActive(false);
        manager->hitBlood = hit;
    }

    // Moves the caster `distance` along +z and lets a frame run.
    void fly(RayCaster* stone, float distance) {
        stone->transform()->setPosition(stone->transform()->position() + Vector3(0.0f, 0.0f, distance));
        step();
    }

    static int hitEffects() {
        int count = 0;
        for (engine::Transform* root : engine::SceneManager::getActiveScene().roots()) {
            count += root->gameObject()->name() == "Hit(Clone)";
        }
        return count;
    }
};

} // namespace

TEST_F(SweptHits, AFiveUnitStepThroughAPartAFifthOfAUnitThickStillHits) {
    for (CastType type : {CastType::Ray, CastType::Sphere}) {
        // The slab fills z = 2.4 to 2.6, clear of both ends of the jump from 0 to 5, so only a
        // test of the whole way can find it.
        part("Slab", 2.5f, 0.2f, "EnemyRagdoll");
        RayCaster* stone = caster(type, false);
        auto* log = stone->gameObject()->addComponent<HitLog>();
        stone->RayHitEvent.add(log, &HitLog::onHit);
        step(); // the first sweep has no length and finds nothing
        EXPECT_TRUE(log->parts.empty());
        fly(stone, 5.0f);
        EXPECT_EQ(log->parts, (std::vector<std::string>{"Slab"})) << "cast type " << static_cast<int>(type);
        // Without a fresh scene the sphere would have the ray's slab in its way as well.
        loadScene("Hits", [] {});
    }
}

TEST_F(SweptHits, OnlyTheSphereMeetsTheEnvironment) {
    part("Wall", 2.0f, 0.5f, "Enviroment");
    RayCaster* ray = caster(CastType::Ray, false);
    RayCaster* sphere = caster(CastType::Sphere, false);
    auto* log = GameObject::create("Log")->addComponent<HitLog>();
    ray->RayHitEvent.add(log, &HitLog::onHit);
    step();
    fly(ray, 4.0f);
    EXPECT_TRUE(log->parts.empty()) << "the ray tests the ragdoll layer alone";
    // Both casters now write to one log, but the ray no longer moves, so the single entry can come
    // only from the sphere.
    sphere->RayHitEvent.add(log, &HitLog::onHit);
    fly(sphere, 4.0f);
    EXPECT_EQ(log->parts, (std::vector<std::string>{"Wall"}));
}

TEST_F(SweptHits, ABulletKillsEveryLivingTargetItCrossesAndFliesOn) {
    effects();
    Enemy* near = target("Near", 2.0f);
    Enemy* far = target("Far", 4.0f);
    RayCaster* stone = caster(CastType::Sphere, true);
    step();
    fly(stone, 3.0f);
    EXPECT_FALSE(near->Alive);
    EXPECT_TRUE(far->Alive);
    // The step was 3 long: 2 + 3 / 10 = 2.3.
    EXPECT_NEAR(near->transform()->position().z, 2.3f, 1e-4f) << "pushed by a tenth of the stone's last step";
    // This half step ends at 3.5, short of the slab that starts at 3.9. The next one is 1 long and
    // crosses it, so the target is pushed from 4 to 4.1.
    fly(stone, 0.5f);
    fly(stone, 1.0f);
    EXPECT_FALSE(far->Alive);
    EXPECT_NEAR(far->transform()->position().z, 4.1f, 1e-4f) << "a slower step pushes less";
    EXPECT_EQ(hitEffects(), 2);
    EXPECT_FALSE(stone->isDestroying()) << "targets do not stop a bullet";
    Vector3 pushed = near->transform()->position();
    RayCaster* another = caster(CastType::Sphere, true);
    step();
    fly(another, 3.0f);
    EXPECT_EQ(hitEffects(), 2) << "a fallen target's parts are passed through";
    EXPECT_NEAR(near->transform()->position().z, pushed.z, 0.05f);
}

TEST_F(SweptHits, TheEnvironmentStopsABulletAtOnce) {
    effects();
    part("Wall", 2.0f, 0.5f, "Enviroment");
    RayCaster* stone = caster(CastType::Sphere, true);
    step();
    fly(stone, 3.0f);
    // Looked up by name, because `stone` must not be used once its object is destroyed.
    EXPECT_EQ(engine::GameObject::find("Stone"), nullptr);
    EXPECT_EQ(hitEffects(), 1);
}

TEST_F(SweptHits, HitsOfACasterThatIsNoBulletChangeNothing) {
    effects();
    Enemy* standing = target("Standing", 2.0f);
    part("Wall", 4.0f, 0.5f, "Enviroment");
    // A sphere, so that the ragdoll and the environment layers are both tested and the result
    // rests on the missing tag.
    RayCaster* probe = caster(CastType::Sphere, false);
    step();
    fly(probe, 3.0f);
    fly(probe, 2.0f);
    EXPECT_TRUE(standing->Alive);
    EXPECT_FALSE(probe->isDestroying());
    EXPECT_EQ(hitEffects(), 0);
}

TEST_F(SweptHits, ACasterIsRegisteredFromItsStartUntilItIsDestroyed) {
    RayCaster* stone = caster(CastType::Ray, true);
    RayCasterManager* manager = RayCasterManager::Instance();
    // Counted after the caster is created but before its first frame, which is when it registers.
    std::size_t before = manager->rayCasters.size();
    step();
    EXPECT_EQ(manager->rayCasters.size(), before + 1);
    engine::destroy(stone->gameObject());
    step();
    EXPECT_EQ(manager->rayCasters.size(), before);
}

TEST_F(SweptHits, AHitPushesTheStruckLimbOnAlongTheFlightTheHarderTheFasterTheStoneFlew) {
    float pushed[2] = {};
    const float steps[2] = {0.2f, 0.6f}; // a stone's flight over one frame
    for (int i = 0; i < 2; ++i) {
        testing_support::buildSlab("Ground", {0, -0.5f, 0}, {20, 1, 20});
        GameObject* figure = testing_support::buildHumanFigure("Dummy", engine::LayerMask::nameToLayer("EnemyRagdoll"));
        figure->transform()->setPosition({0, 0, 2});
        figure->addComponent<engine::RagdollUtility>();
        figure->addComponent<Enemy>();
        RayCaster* stone = caster(CastType::Sphere, true);
        // Starts three steps short of the figure, at z = 1.4 or 0.2, so both stones need a similar
        // number of frames to arrive.
        stone->transform()->setPosition({0, 1.3f, 2.0f - 3.0f * steps[i]});
        step();
        engine::Transform* chest = figure->transform()->find("Body/Hips/Torso");
        float before = chest->position().z;
        // Ends only with the target's death, so the flight must pass through the figure at this
        // height.
        while (figure->getComponent<Enemy>()->Alive) {
            fly(stone, steps[i]);
        }
        // The root moves by 0.02 or 0.06 on the hit; taking that off leaves what the physics did
        // to the chest.
        float shifted = figure->transform()->position().z - 2.0f; // the tenth of the step the root moved
        step(6);
        pushed[i] = chest->position().z - before - shifted;
        engine::destroy(figure);
        engine::destroy(stone->gameObject());
        step();
    }
    EXPECT_GT(pushed[0], 0.03f) << "the chest went on the way the stone flew";
    // The step is three times as long, and the chest must go more than twice as far.
    EXPECT_GT(pushed[1], pushed[0] * 2.0f) << "a faster stone pushes harder";
}
