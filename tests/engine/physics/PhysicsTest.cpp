/*
 * Checks ray and sphere casts against boxes, spheres and capsules placed in an otherwise empty
 * scene. Most tests place colliders along one axis, cast from a known origin, and compare the
 * nearest hit with a distance worked out from the shapes' sizes, which by default reach half a
 * unit from their centre along z. The others cover what is left out of a cast, how a hit record
 * behaves once its object is gone, and whether the scene-wide search agrees with asking every
 * collider in turn.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "support/RuntimeFixture.h"

#include <random>

using namespace engine;

namespace {

class Casts : public testing_support::RuntimeFixture {
protected:
    Casts() {
        // Gives the objects that the tests create a loaded scene to live in.
        loadScene("S", [] {});
    }

    template <class Shape = BoxCollider>
    static Shape* place(const char* name, Vector3 position, int layer = LayerMask::Default) {
        // The object is positioned and given its layer before the collider is added; tests then
        // change shape and scale on the returned collider, so casts have to pick up later changes
        // as well.
        GameObject* object = GameObject::create(name);
        object->transform()->setPosition(position);
        object->setLayer(layer);
        return object->addComponent<Shape>();
    }

    // Returns the name of the nearest hit, or "nothing" on a miss. The pointer refers to the
    // object's own name, so it has to be compared before that object is destroyed or renamed.
    static const char* hitName(Vector3 origin, Vector3 direction, float maxDistance = Physics::Infinity,
                               int mask = Physics::DefaultRaycastLayers) {
        RaycastHit hit;
        return Physics::raycast(origin, direction, hit, maxDistance, mask) ? hit.gameObject()->name().c_str()
                                                                           : "nothing";
    }
};

void expectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

} // namespace

TEST_F(Casts, ARayReportsTheNearestOfSeveralColliders) {
    // Created out of distance order, so reporting the first or the last collider created would
    // fail.
    place<SphereCollider>("Far", {0, 0, 9});
    place<BoxCollider>("Near", {0, 0, 4});
    place<CapsuleCollider>("Middle", {0, 0, 6});
    RaycastHit hit;
    // The direction has length 2 but the distance comes back in world units: the near face is at 4
    // - 0.5 = 3.5, not half of that.
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 2}, hit));
    EXPECT_EQ(hit.gameObject()->name(), "Near");
    EXPECT_NEAR(hit.distance, 3.5f, 1e-5f);
    expectNear(hit.point, {0, 0, 3.5f});
    expectNear(hit.normal, {0, 0, -1});
    EXPECT_STREQ(hitName({0, 0, 20}, {0, 0, -1}), "Far");
}

TEST_F(Casts, TheMaximumDistanceAndTheLayerMaskLimitWhatIsHit) {
    place("Wall", {0, 0, 5}, LayerMask::nameToLayer("Enviroment"));
    place("Ragdoll", {0, 0, 8}, 12);
    place("Ignored", {0, 0, 2}, LayerMask::IgnoreRaycast);
    EXPECT_STREQ(hitName({}, Vector3::forward()), "Wall") << "Ignore Raycast is not tested by default";
    // The wall's face is at 5 - 0.5 = 4.5. A limit of 4.49 falls short of it, while exactly 4.5
    // still hits, so the limit is inclusive.
    EXPECT_STREQ(hitName({}, Vector3::forward(), 4.49f), "nothing");
    EXPECT_STREQ(hitName({}, Vector3::forward(), 4.5f), "Wall");
    EXPECT_STREQ(hitName({}, Vector3::forward(), Physics::Infinity, 1 << 12), "Ragdoll");
    // The ragdoll's face is at 7.5, beyond this limit, and the mask rules out the nearer wall.
    EXPECT_STREQ(hitName({}, Vector3::forward(), 7.0f, 1 << 12), "nothing");
    EXPECT_STREQ(hitName({}, Vector3::forward(), Physics::Infinity, Physics::AllLayers), "Ignored");
    EXPECT_STREQ(hitName({}, Vector3::forward(), Physics::Infinity, 0), "nothing");
}

TEST_F(Casts, OnlyEnabledCollidersOfActiveObjectsCount) {
    // Every collider sits at its own distance, with the live one farthest away, so any that is
    // wrongly counted would be hit first and named in the failure.
    BoxCollider* disabled = place("Disabled", {0, 0, 2});
    disabled->setEnabled(false);
    BoxCollider* inactive = place("Inactive", {0, 0, 3});
    inactive->gameObject()->setActive(false);
    GameObject* parent = GameObject::create("Parent");
    BoxCollider* child = place("Child", {0, 0, 4});
    child->transform()->setParent(parent->transform());
    parent->setActive(false);
    BoxCollider* destroyed = place("Destroyed", {0, 0, 5});
    place("Live", {0, 0, 6});

    destroy(destroyed->gameObject());
    EXPECT_STREQ(hitName({}, Vector3::forward()), "Live") << "marked for destruction counts as gone at once";
    step();
    // Reactivating the parent brings the child at 4 back, while the nearer ones at 2 and 3 are
    // still switched off.
    parent->setActive(true);
    EXPECT_STREQ(hitName({}, Vector3::forward()), "Child");
    disabled->setEnabled(true);
    EXPECT_STREQ(hitName({}, Vector3::forward()), "Disabled");
}

TEST_F(Casts, BoxesFollowTheirObjectsRotationAndScale) {
    BoxCollider* box = place("Box", {0, 0, 10});
    box->setSize({1, 1, 4});
    box->setCenter({0, 0, 1});
    box->transform()->setLocalScale({2, 1, 1});
    box->transform()->setRotation(Quaternion::euler(0, 90, 0));
    // Turned a quarter about y, the box's local z (length 4, centre 1 ahead) lies along world x
    // from -1 to 3, and its local x (scaled to 2) along world z from 9 to 11.
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast({-10, 0, 10}, Vector3::right(), hit));
    EXPECT_NEAR(hit.distance, 9.0f, 1e-4f);
    expectNear(hit.normal, Vector3::left());
    ASSERT_TRUE(Physics::raycast({0.5f, 0, 0}, Vector3::forward(), hit));
    EXPECT_NEAR(hit.distance, 9.0f, 1e-4f);
    // These rays probe just inside and outside the edges: x = 2.9 is within the end at 3, x = -1.1
    // is past the end at -1, and y = 0.6 clears the half height of 0.5.
    EXPECT_TRUE(Physics::raycast({2.9f, 0, 0}, Vector3::forward(), hit));
    EXPECT_FALSE(Physics::raycast({-1.1f, 0, 0}, Vector3::forward(), hit));
    EXPECT_FALSE(Physics::raycast({0.5f, 0.6f, 0}, Vector3::forward(), hit));
}

TEST_F(Casts, SpheresAndCapsulesScaleWithTheirObjects) {
    SphereCollider* sphere = place<SphereCollider>("Sphere", {0, 0, 10});
    sphere->transform()->setLocalScale({1, 3, 1});
    CapsuleCollider* capsule = place<CapsuleCollider>("Capsule", {10, 0, 0});
    capsule->setDirection(CapsuleCollider::X);
    capsule->transform()->setLocalScale({2, 1, 1});
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, Vector3::forward(), hit));
    // The radius becomes 0.5 * 3 = 1.5 although only y is stretched, so the surface is met at 10 -
    // 1.5 = 8.5.
    EXPECT_NEAR(hit.distance, 8.5f, 1e-4f) << "the largest axis scales a sphere's radius";
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, Vector3::right(), hit));
    // Half of that length is 2, so the near cap is met at 10 - 2 = 8.
    EXPECT_NEAR(hit.distance, 8.0f, 1e-4f) << "the capsule is 4 long along x";
}

TEST_F(Casts, ASphereCastHitsWhatAThinRayMisses) {
    // The target's radius of 0.5 leaves a gap of 0.3 to the ray. A moving sphere of radius 0.4
    // closes it, since 0.4 + 0.5 = 0.9 is more than the offset of 0.8.
    place<SphereCollider>("Target", {0.8f, 0, 5});
    RaycastHit hit;
    EXPECT_FALSE(Physics::raycast({}, Vector3::forward(), hit));
    ASSERT_TRUE(Physics::sphereCast({}, 0.4f, Vector3::forward(), hit));
    EXPECT_EQ(hit.gameObject()->name(), "Target");
    EXPECT_NEAR(Vector3::distance(hit.point, {0.8f, 0, 5}), 0.5f, 1e-4f) << "the point lies on the collider";
    // The distance is how far the sphere's centre travelled, not how far away the contact point
    // is. Here it is 5 - sqrt(0.81 - 0.64), about 4.59, so the limit of 4 below misses.
    EXPECT_NEAR(Vector3::distance(hit.point, {0, 0, hit.distance}), 0.4f, 1e-4f) << "and on the moved sphere";
    EXPECT_FALSE(Physics::sphereCast({}, 0.4f, Vector3::forward(), hit, 4.0f));
}

TEST_F(Casts, AFastSweepStillFindsAThinPartItCrossedInOneFrame) {
    BoxCollider* part = place("Arm", {0, 1, 3}, 12);
    part->setSize({0.5f, 0.5f, 0.2f});
    Vector3 last{0, 1, 0};
    Vector3 now{0, 1, 5};
    RaycastHit hit;
    // Both ends of the sweep lie outside the part, which spans z from 2.9 to 3.1, so testing the
    // end positions alone would find nothing. The direction is the unnormalised step, and its
    // length is passed as the limit.
    ASSERT_TRUE(Physics::raycast(last, now - last, hit, Vector3::distance(last, now), 1 << 12));
    EXPECT_NEAR(hit.distance, 2.9f, 1e-4f);
}

TEST_F(Casts, TheHitRecordReachesTheObjectItsLayerAndItsRoot) {
    GameObject* enemy = GameObject::create("Enemy");
    GameObject* hips = GameObject::create("Hips");
    hips->transform()->setParent(enemy->transform());
    BoxCollider* arm = place("Arm", {0, 0, 3}, 12);
    arm->transform()->setParent(hips->transform());
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast(Ray({0, 0, 0}, {0, 0, 1}), hit));
    EXPECT_EQ(hit.collider.get(), arm);
    EXPECT_EQ(hit.gameObject(), arm->gameObject());
    EXPECT_EQ(hit.transform(), arm->transform());
    // The root is the topmost ancestor, two levels above the arm.
    EXPECT_EQ(hit.root(), enemy->transform());
    EXPECT_EQ(LayerMask::layerToName(hit.layer()), "EnemyRagdoll");

    // Destroying the enemy takes its children with it, the arm included. The record is kept on
    // purpose, to show that it lets go of the collider and reports layer -1 instead of a stale
    // one.
    destroy(enemy);
    step();
    EXPECT_EQ(hit.gameObject(), nullptr) << "a hit kept past its collider reads as empty";
    EXPECT_EQ(hit.layer(), -1);
    EXPECT_FALSE(Physics::raycast({}, Vector3::forward(), hit));
}

TEST_F(Casts, ACastFromInsideAColliderMeetsItAtTheOrigin) {
    place("Room", {0, 0, 0})->setSize({10, 10, 10});
    place("Beyond", {0, 0, 20});
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast({1, 1, 1}, Vector3::forward(), hit));
    EXPECT_EQ(hit.gameObject()->name(), "Room");
    EXPECT_EQ(hit.distance, 0.0f);
    expectNear(hit.point, {1, 1, 1});
    // The centre at z = 6 is outside the room, whose wall is at 5, but the radius of 1.5 reaches
    // back to 4.5 and so overlaps it.
    ASSERT_TRUE(Physics::sphereCast({0, 0, 6}, 1.5f, Vector3::forward(), hit));
    EXPECT_EQ(hit.distance, 0.0f) << "a sphere that starts overlapping meets at once";
}

TEST_F(Casts, ACastToldToPassThroughStartingOverlapsFindsWhatLiesBeyond) {
    place("Slab", {0, 0, 0})->setSize({40, 0.1f, 40});
    place("Wall", {0, 0, 6});
    RaycastHit hit;
    ASSERT_TRUE(Physics::sphereCast({0, 0, 0}, 0.2f, Vector3::forward(), hit, 10.0f, Physics::DefaultRaycastLayers,
                                    StartingOverlaps::PassThrough));
    EXPECT_EQ(hit.gameObject()->name(), "Wall");
    // The wall's face is at 5.5, and the sphere touches it once its centre is one radius short:
    // 5.5 - 0.2 = 5.3.
    EXPECT_NEAR(hit.distance, 5.3f, 1e-4f);
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, Vector3::forward(), hit, 10.0f, Physics::DefaultRaycastLayers,
                                 StartingOverlaps::PassThrough));
    EXPECT_EQ(hit.gameObject()->name(), "Wall");
    // The limit of 5.4 stops short of the wall's face at 5.5, which leaves the slab as the one
    // thing that could be hit.
    EXPECT_FALSE(Physics::raycast({0, 0, 0}, Vector3::forward(), hit, 5.4f, Physics::DefaultRaycastLayers,
                                  StartingOverlaps::PassThrough))
        << "the slab it starts in is not met at the origin either";
    ASSERT_TRUE(Physics::raycast({0, 3, -3}, Vector3::down(), hit, 10.0f, Physics::DefaultRaycastLayers,
                                 StartingOverlaps::PassThrough));
    EXPECT_EQ(hit.gameObject()->name(), "Slab") << "a collider entered from outside is met as usual";
}

TEST_F(Casts, ASweepWithoutDirectionOrLengthFindsNothing) {
    place("Box", {0, 0, 0});
    RaycastHit hit;
    // A stale value, put there to show that a miss clears it.
    hit.distance = 42.0f;
    // The origin is inside the box, which would normally count as a hit at distance 0; without a
    // direction even that overlap is not reported.
    EXPECT_FALSE(Physics::raycast({0, 0, 0}, Vector3::zero(), hit, 0.0f));
    EXPECT_EQ(hit.distance, 0.0f) << "a miss resets the record";
    EXPECT_FALSE(Physics::sphereCast({0, 0, -5}, 0.2f, Vector3::zero(), hit));
    EXPECT_FALSE(Physics::raycast({0, 0, -5}, Vector3::forward(), hit, -1.0f));
}

// Compares the scene-wide cast with a plain search over the same colliders. Off-centre shapes,
// uneven scales and tilted rotations make their world bounds hard to get right, and bounds that
// are too tight would lose hits.
TEST_F(Casts, TheQuickRejectionNeverHidesAHit) {
    std::vector<Collider*> colliders;
    BoxCollider* box = place("Box", {1, 0, 0});
    box->setCenter({0.5f, -0.2f, 0.3f});
    box->setSize({2, 0.5f, 1});
    box->transform()->setLocalScale({0.5f, 3, 1.5f});
    box->transform()->setRotation(Quaternion::euler(30, 60, 10));
    CapsuleCollider* capsule = place<CapsuleCollider>("Capsule", {-1, 1, 0.5f});
    capsule->setDirection(CapsuleCollider::Z);
    capsule->setCenter({0, 0.3f, -0.4f});
    capsule->setHeight(3);
    capsule->transform()->setLocalScale({0.4f, 2, 1.2f});
    capsule->transform()->setRotation(Quaternion::euler(-20, 10, 45));
    SphereCollider* sphere = place<SphereCollider>("Sphere", {0, -1, -1});
    sphere->setCenter({0.2f, 0.4f, 0});
    sphere->transform()->setLocalScale({0.5f, 1.4f, 0.8f});
    colliders = {box, capsule, sphere};

    // The fixed seed repeats the same sweeps from run to run, so a failing sweep number can be
    // looked up again.
    std::mt19937 random(11);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    int hits = 0;
    for (int i = 0; i < 400; ++i) {
        // Origins lie on a sphere of radius 8, outside all three shapes. Aim points fall in a cube
        // reaching 2 units each way from the centre, so sweeps of length 9 give a mixture of hits
        // and misses.
        Vector3 origin = Vector3{unit(random), unit(random), unit(random)}.normalized() * 8.0f;
        Vector3 direction =
            (Vector3{2 * unit(random), 2 * unit(random), 2 * unit(random)} - origin).normalized();
        // Even sweeps are thin rays and odd ones have a radius, so a bound that forgets to grow by
        // the radius would show up.
        float radius = i % 2 == 0 ? 0.0f : 0.3f;
        shapecast::Sweep sweep{origin, direction, radius, 9.0f};
        std::optional<float> nearest;
        for (Collider* collider : colliders) {
            if (auto contact = collider->cast(sweep); contact && (!nearest || contact->distance < *nearest)) {
                nearest = contact->distance;
            }
        }
        RaycastHit hit;
        // Fatal on a mismatch, as the distances cannot be compared unless both searches agree that
        // something was hit.
        ASSERT_EQ(Physics::sphereCast(origin, radius, direction, hit, 9.0f), nearest.has_value())
            << "sweep " << i;
        if (nearest) {
            ++hits;
            EXPECT_NEAR(hit.distance, *nearest, 1e-4f) << "sweep " << i;
        }
    }
    // Guards against a test that passes because hardly any sweep met a collider: more than a
    // quarter of the 400 have to hit.
    EXPECT_GT(hits, 100);
}
