/*
 * Keeps a StaticColliders mirror of a small scene in a Bullet world and checks that repeated syncs
 * leave it just as a mirror built from nothing would be. Both worlds are written out as sorted
 * text with exact numbers, so the order of the objects is ignored but the smallest numeric
 * difference shows. The scene hangs a box, a sphere and a capsule under one parent, which lets a
 * change to the parent reach all three.
 */
#include "engine/physics/StaticColliders.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "support/RuntimeFixture.h"

#include <algorithm>
#include <btBulletCollisionCommon.h>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

// A Bullet world of its own for one mirror.
struct BulletWorld {
    // The order of the members matters: each is built with pointers to earlier ones, and
    // destruction in reverse takes the world down before the parts it uses.
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};
};

// Hexadecimal floats lose nothing to rounding, so equal text means equal values. Even 0 and -0
// come out different.
std::string exactly(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%a ", static_cast<double>(value));
    return text;
}

std::string exactly(const btVector3& v) {
    return exactly(v.x()) + exactly(v.y()) + exactly(v.z());
}

// Each static as text, every number to the last bit, in no particular order.
std::vector<std::string> contents(btCollisionWorld& world) {
    std::vector<std::string> statics;
    for (int i = 0; i < world.getNumCollisionObjects(); ++i) {
        const btCollisionObject& object = *world.getCollisionObjectArray()[i];
        const btCollisionShape& shape = *object.getCollisionShape();
        const btTransform& placed = object.getWorldTransform();
        std::string text = std::to_string(shape.getShapeType()) + " layer " +
                           std::to_string(object.getUserIndex()) + " at " + exactly(placed.getOrigin());
        for (int row = 0; row < 3; ++row) {
            text += exactly(placed.getBasis()[row]);
        }
        btVector3 low;
        btVector3 high;
        // Measured with the identity transform, so the size is the shape's own and does not change
        // with the object's placement, which is written separately above.
        shape.getAabb(btTransform::getIdentity(), low, high);
        text += "size " + exactly(high - low) + "margin " + exactly(shape.getMargin());
        statics.push_back(text);
    }
    // Removing and adding objects reorders Bullet's array, which must not count as a difference.
    std::sort(statics.begin(), statics.end());
    return statics;
}

class StaticMirror : public testing_support::RuntimeFixture {
protected:
    StaticMirror() {
        loadScene("S", [this] {
            parent = GameObject::create("Parent");
            parent->transform()->setPosition({1, 2, 3});
            box = addChild<BoxCollider>("Box");
            box->setSize({2, 0.5f, 1});
            sphere = addChild<SphereCollider>("Sphere");
            capsule = addChild<CapsuleCollider>("Capsule");
        });
    }

    template <class Shape> Shape* addChild(const char* name) {
        GameObject* child = GameObject::create(name);
        child->transform()->setParent(parent->transform());
        // Set after the parent, so it is relative to it: all three children start at (1, 3, 3) in
        // the world.
        child->transform()->setLocalPosition({0, 1, 0});
        return child->addComponent<Shape>();
    }

    const std::vector<Collider*>& colliders() { return runtime().service<PhysicsWorld>().colliders(); }

    // What a mirror made from nothing holds for the colliders as they are now.
    std::vector<std::string> fresh() {
        // The world is declared first so that it outlives the mirror that refers to it. The
        // contents are read while both still exist.
        BulletWorld world;
        StaticColliders statics(world.world);
        statics.sync(colliders(), {});
        return contents(world.world);
    }

    GameObject* parent = nullptr;
    BoxCollider* box = nullptr;
    SphereCollider* sphere = nullptr;
    CapsuleCollider* capsule = nullptr;
};

} // namespace

TEST_F(StaticMirror, AKeptMirrorFollowsEveryChangeAsAFreshOneWouldShowIt) {
    struct Case {
        const char* change;
        std::function<void()> make;
    };
    // The changes pile up, as the scene is not reset between cases: the box is resized under a
    // parent that is already moved, turned and mirrored. A new case must therefore differ from the
    // state the earlier ones leave.
    const Case cases[] = {
        {"the parent moves",
         [this] {
             // Nothing on the children themselves changes here, so the mirror has to notice their
             // world placement.
             parent->transform()->setPosition({1, 2.5f, 3});
         }},
        {"the parent turns",
         [this] {
             parent->transform()->setEulerAngles({0, 30, 0});
         }},
        {"the parent grows",
         [this] {
             parent->transform()->setLocalScale({1, 2, 1});
         }},
        {"the parent turns over by a mirroring",
         [this] {
             // Two negative axes amount to a half turn about z. The children, 1 above the parent
             // in local terms, go from 2.5 + 2 = 4.5 in height to 2.5 - 1 = 1.5.
             parent->transform()->setLocalScale({-1, -1, 1});
         }},
        {"a child moves",
         [this] {
             box->transform()->setLocalPosition({0, 1, 0.25f});
         }},
        {"a box is resized",
         [this] {
             box->setSize({2, 0.5f, 3});
         }},
        {"a box is recentred",
         [this] {
             box->setCenter({0, 0.1f, 0});
         }},
        {"a sphere grows", [this] { sphere->setRadius(0.75f); }},
        {"a capsule lengthens", [this] { capsule->setHeight(3.0f); }},
        {"a capsule thickens", [this] { capsule->setRadius(0.25f); }},
        {"a capsule lies down", [this] { capsule->setDirection(CapsuleCollider::Z); }},
        {"a capsule is recentred",
         [this] {
             capsule->setCenter({0.5f, 0, 0});
         }},
        {"an object changes layer", [this] { sphere->gameObject()->setLayer(9); }},
    };
    for (const Case& c : cases) {
        BulletWorld world;
        StaticColliders kept(world.world);
        kept.sync(colliders(), {});
        kept.sync(colliders(), {}); // unchanged: a sync that skips everything
        // Taken after the idle sync and before the change, as the state the change has to differ
        // from.
        std::vector<std::string> before = contents(world.world);
        c.make();
        kept.sync(colliders(), {});
        EXPECT_EQ(contents(world.world), fresh()) << c.change;
        // Guards the comparison above, which would also pass if a change reached neither mirror.
        EXPECT_NE(contents(world.world), before) << c.change << " changed nothing to compare";
    }
}

TEST_F(StaticMirror, ExcludedDestroyedAndTriggerCollidersLeaveAndComeBackWhenIncluded) {
    BulletWorld world;
    StaticColliders kept(world.world);
    kept.sync(colliders(), {});
    ASSERT_EQ(kept.count(), 3);

    // The box is still among the colliders; only the exclusion list takes it out.
    kept.sync(colliders(), {box});
    EXPECT_EQ(kept.count(), 2) << "excluded";
    sphere->setIsTrigger(true);
    kept.sync(colliders(), {box});
    EXPECT_EQ(kept.count(), 1) << "a trigger";

    // Back in a different order from the one the entries were made in.
    box->transform()->setLocalPosition({0, 4, 0});
    sphere->setIsTrigger(false);
    // The box moved while it was left out, so its return must pick up the new position and not the
    // one it had on leaving.
    kept.sync(colliders(), {});
    EXPECT_EQ(kept.count(), 3);
    EXPECT_EQ(contents(world.world), fresh());

    destroy(capsule->gameObject());
    // A frame runs between the destruction and the sync, which then finds the capsule gone from
    // the list and must drop its entry.
    step();
    kept.sync(colliders(), {});
    EXPECT_EQ(kept.count(), 2);
    EXPECT_EQ(contents(world.world), fresh());
}
