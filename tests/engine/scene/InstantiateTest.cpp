/*
 * Checks creating objects from prefabs and copying existing ones, then looking up resources by
 * path. Link serves as the probe: its awake() marks the instance and raises a shared counter, and
 * its handles show where a copy's references lead.
 */
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "support/RuntimeFixture.h"

using namespace engine;

namespace {

// Shared by all tests in this process, so a test that reads it has to reset it first.
int creationSteps = 0;

class Link : public Component {
public:
    Ref<GameObject> other;
    Ref<Transform> outside;
    bool created = false;
    void awake() override {
        created = true;
        ++creationSteps;
    }
};

class Instantiating : public testing_support::RuntimeFixture {
protected:
    Instantiating() { loadScene("S", [] {}); }
};

} // namespace

TEST_F(Instantiating, APrefabRunsItsCreationStepsBeforeInstantiateReturns) {
    Prefab prefab("Thing", [] {
        GameObject* root = GameObject::create("Thing");
        root->addComponent<Link>();
        return root;
    });
    GameObject* made = instantiate(prefab, Vector3{1, 2, 3}, Quaternion::euler(0, 90, 0));
    // awake() has already run by the time instantiate returns, so callers may use the object at
    // once.
    EXPECT_TRUE(made->getComponent<Link>()->created);
    EXPECT_TRUE(made->transform()->position() == Vector3(1, 2, 3));
    EXPECT_NEAR(made->transform()->eulerAngles().y, 90.0f, 1e-3f);
}

TEST_F(Instantiating, APrefabUnderAParentKeepsItsLocalPose) {
    GameObject* parent = GameObject::create("Parent");
    parent->transform()->setPosition({10, 0, 0});
    Prefab prefab("Cell", [] {
        GameObject* cell = GameObject::create("Cell");
        cell->transform()->setLocalPosition({1, 0, 0});
        return cell;
    });
    GameObject* cell = instantiate(prefab, parent->transform());
    // The prefab's local (1, 0, 0) is kept under a parent at x = 10, giving 11 in world space.
    EXPECT_TRUE(cell->transform()->position() == Vector3(11, 0, 0));
}

TEST_F(Instantiating, ACopyPointsIntoItselfAndKeepsOutsideHandles) {
    GameObject* outside = GameObject::create("Outside");
    GameObject* original = GameObject::create("Card");
    GameObject* part = GameObject::create("Part");
    part->transform()->setParent(original->transform());
    auto* link = part->addComponent<Link>();
    // Points from the child up to its own root, so the copy has to redirect it to the new root.
    // The outside transform is not part of what is copied and must stay the same.
    link->other = original;
    link->outside = outside->transform();

    GameObject* copy = instantiate(*original);
    Link* copiedLink = copy->transform()->getChild(0)->gameObject()->getComponent<Link>();
    ASSERT_NE(copiedLink, nullptr);
    EXPECT_EQ(copiedLink->other.get(), copy);
    EXPECT_EQ(copiedLink->outside.get(), outside->transform());
    EXPECT_TRUE(copiedLink->created);
    EXPECT_EQ(copy->name(), "Card(Clone)");
}

TEST_F(Instantiating, CopyingAComponentReturnsTheCopysComponent) {
    GameObject* original = GameObject::create("Item");
    auto* link = original->addComponent<Link>();
    // Given a component, instantiate copies its whole object and returns the matching component on
    // the copy.
    Link* copied = instantiate(*link);
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, link);
    EXPECT_EQ(copied->gameObject()->name(), "Item(Clone)");
}

TEST_F(Instantiating, AnInactiveOriginalGivesAnInactiveCopy) {
    GameObject* original = GameObject::create("Icon");
    original->setActive(false);
    original->addComponent<Link>();
    // Reset just before copying, so that only the copy's creation steps are counted.
    creationSteps = 0;
    GameObject* copy = instantiate(*original);
    EXPECT_FALSE(copy->activeSelf());
    // The creation step waits while the copy is inactive and runs once on activation.
    EXPECT_EQ(creationSteps, 0);
    copy->setActive(true);
    EXPECT_EQ(creationSteps, 1);
}

TEST_F(Instantiating, ResourcesFindPrefabsAndAssetsByPath) {
    runtime().resources().addPrefab("Prefabs/Player", Prefab("Player", [] { return GameObject::create("Player"); }));
    runtime().resources().addAsset<std::string>("AudioCilp/hit", std::make_shared<std::string>("hit"));
    // Registered as a function that makes the asset, yet found and read like the ready-made one.
    runtime().resources().addAsset<std::string>("AudioCilp/run", [] { return std::make_shared<std::string>("run"); });
    runtime().resources().addAsset<std::string>("AudioCilp/deep/no", std::make_shared<std::string>("no"));
    ASSERT_NE(Resources::loadPrefab("Prefabs/Player"), nullptr);
    EXPECT_EQ(Resources::loadPrefab("Prefabs/Nobody"), nullptr);
    auto clips = Resources::loadAll<std::string>("AudioCilp");
    // Only assets directly under the folder are returned; the one in the deeper folder is left
    // out.
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(*clips[0], "hit");
    EXPECT_EQ(*clips[1], "run");
    EXPECT_EQ(Resources::load<int>("AudioCilp/hit"), nullptr); // wrong type
}
