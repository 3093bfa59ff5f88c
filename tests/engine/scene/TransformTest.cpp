/*
 * Checks the transform hierarchy: world values derived from parents, reparenting, child order,
 * turning and inherited activity. Each test builds a few named objects in an empty scene and
 * compares results with values worked out by hand. Vectors are compared with a small tolerance,
 * because rotations go through floating-point arithmetic.
 */
#include "engine/scene/GameObject.h"
#include "support/RuntimeFixture.h"

using namespace engine;

namespace {

class Transforms : public testing_support::RuntimeFixture {
protected:
    Transforms() { loadScene("S", [] {}); }
    static Transform* make(const char* name) { return GameObject::create(name)->transform(); }
};

void expectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

} // namespace

TEST_F(Transforms, WorldValuesFollowTheParentChain) {
    Transform* parent = make("Parent");
    Transform* child = make("Child");
    child->setParent(parent);
    parent->setPosition({1, 0, 0});
    parent->setRotation(Quaternion::euler(0, 90, 0));
    parent->setLocalScale({2, 2, 2});
    child->setLocalPosition({0, 0, 1});
    // A quarter turn about y takes local +z to +x. The child's offset (0,0,1) is doubled by the
    // scale and turned to (2,0,0), and the parent's position adds (1,0,0).
    expectNear(child->position(), {3, 0, 0});
    expectNear(child->forward(), Vector3::right());
    expectNear(child->lossyScale(), {2, 2, 2});
    expectNear(parent->transformPoint({0, 0, 1}), {3, 0, 0});
    // A direction is turned but neither scaled nor moved, so the length stays 1 where the point
    // above gave 3.
    expectNear(parent->transformDirection({0, 0, 1}), {1, 0, 0});
    expectNear(parent->inverseTransformPoint({3, 0, 0}), {0, 0, 1});
}

TEST_F(Transforms, ReparentingKeepsTheWorldPoseUnlessAskedNotTo) {
    Transform* parent = make("Parent");
    parent->setPosition({5, 0, 0});
    parent->setLocalScale({2, 2, 2});
    Transform* kept = make("Kept");
    kept->setPosition({1, 1, 1});
    // To stay at (1,1,1) under a parent at x = 5 with scale 2, the child's local position has to
    // become (-2, 0.5, 0.5) and its local scale 0.5.
    kept->setParent(parent);
    expectNear(kept->position(), {1, 1, 1});
    expectNear(kept->lossyScale(), {1, 1, 1});
    Transform* local = make("Local");
    local->setLocalPosition({1, 0, 0});
    local->setParent(parent, false);
    // With false the local values are kept instead, so the world position becomes 5 + 2 * 1 = 7.
    expectNear(local->position(), {7, 0, 0});
}

TEST_F(Transforms, SiblingIndicesOrderChildren) {
    Transform* row = make("Row");
    Transform* a = make("a");
    Transform* b = make("b");
    Transform* c = make("c");
    for (Transform* t : {a, b, c}) {
        t->setParent(row);
    }
    // The order goes from a, b, c to b, c, a, and then to c, b, a when c is put at index 0.
    a->setAsLastSibling();
    EXPECT_EQ(row->getChild(0), b);
    EXPECT_EQ(a->siblingIndex(), 2);
    c->setSiblingIndex(0);
    EXPECT_EQ(row->getChild(0), c);
    EXPECT_EQ(row->find("b"), b);
}

TEST_F(Transforms, LookAtAndRotateTurnAsExpected) {
    Transform* t = make("Eye");
    t->lookAt({0, 0, -5});
    expectNear(t->forward(), Vector3::back());
    t->rotate(Vector3{0, 90, 0});
    // The same quarter turn that takes +z to +x takes -z, where the eye now looks, to -x.
    expectNear(t->forward(), Vector3::left());
    t->setRotation(Quaternion::identity());
    t->setPosition({1, 0, 0});
    t->rotateAround(Vector3::zero(), Vector3::up(), 90.0f);
    // Turning about the y axis through the origin carries the point from +x to -z.
    expectNear(t->position(), {0, 0, -1});
}

TEST_F(Transforms, ActiveInHierarchyFollowsTheParents) {
    Transform* parent = make("Parent");
    Transform* child = make("Child");
    child->setParent(parent);
    parent->gameObject()->setActive(false);
    // The child's own flag never changes; only the combined state follows the parent, so detaching
    // the child makes it active again without a setActive call.
    EXPECT_TRUE(child->gameObject()->activeSelf());
    EXPECT_FALSE(child->gameObject()->activeInHierarchy());
    child->setParent(nullptr);
    EXPECT_TRUE(child->gameObject()->activeInHierarchy());
}
