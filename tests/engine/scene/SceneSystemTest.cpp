/*
 * Checks how one scene replaces another: held background loads, loads asked for in the middle of a
 * frame, unknown names, and objects that outlive the change. The fixture registers two builders, A
 * and B, each creating one object whose name tells which scene is present, and begins in A. Tests
 * request B, step the runtime so that the change can happen, then look at the active scene's name
 * and at which objects can still be found.
 */
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneSystem.h"
#include "support/RuntimeFixture.h"

using namespace engine;

namespace {

class Scenes : public testing_support::RuntimeFixture {
protected:
    Scenes() {
        runtime().catalog().add("A", [] { GameObject::create("InA"); });
        runtime().catalog().add("B", [] { GameObject::create("InB"); });
        runtime().scenes().load("A");
    }
};

} // namespace

TEST_F(Scenes, AHeldBackgroundLoadActivatesOnlyOnceAllowed) {
    std::shared_ptr<AsyncOperation> load = SceneManager::loadSceneAsync("B");
    load->setAllowSceneActivation(false);
    // However many frames pass, the held load stays at 0.9 and is not done; the last tenth is left
    // for the activation.
    step(5);
    EXPECT_EQ(SceneManager::getActiveScene().name(), "A");
    EXPECT_FLOAT_EQ(load->progress(), 0.9f);
    EXPECT_FALSE(load->isDone());
    load->setAllowSceneActivation(true);
    step();
    EXPECT_EQ(SceneManager::getActiveScene().name(), "B");
    EXPECT_TRUE(load->isDone());
    EXPECT_NE(GameObject::find("InB"), nullptr);
    EXPECT_EQ(GameObject::find("InA"), nullptr);
}

TEST_F(Scenes, AnImmediateLoadInsideAFrameReplacesTheSceneAtTheFrameEnd) {
    step();
    runtime().addFrameHook(FramePhase::Draw, [] {
        // The hook stays registered after the change, so this guard keeps it from asking for B
        // again once B is active.
        if (SceneManager::getActiveScene().name() == "A") {
            SceneManager::loadScene("B");
            EXPECT_NE(GameObject::find("InA"), nullptr); // nothing changes mid-frame
        }
    });
    step();
    EXPECT_EQ(SceneManager::getActiveScene().name(), "B");
}

TEST_F(Scenes, ObjectsMarkedToSurviveLoadsSurvive) {
    GameObject* service = GameObject::create("Service");
    dontDestroyOnLoad(service);
    // Refs tell whether the very same objects live on, which a search by name alone could not.
    Ref<GameObject> survivor = service;
    Ref<GameObject> local = GameObject::find("InA");
    SceneManager::loadScene("B");
    step();
    EXPECT_TRUE(survivor);
    EXPECT_FALSE(local);
    EXPECT_EQ(GameObject::find("Service"), service);
}

TEST_F(Scenes, AnUnknownSceneIsReportedAndTheCurrentSceneStays) {
    // The background form answers null for an unknown name, while the immediate form returns
    // nothing and leaves only the trace line.
    EXPECT_EQ(SceneManager::loadSceneAsync("Game2"), nullptr);
    SceneManager::loadScene("Game2");
    step();
    EXPECT_EQ(SceneManager::getActiveScene().name(), "A");
    // The trace escapes quotes, so the text to look for holds a backslash before each one.
    EXPECT_TRUE(traced("cannot load the scene \\\"Game2\\\""));
}

TEST_F(Scenes, ParentingIntoAnotherSceneMovesTheWholeSubtree) {
    GameObject* service = GameObject::create("Service");
    dontDestroyOnLoad(service);
    GameObject* child = GameObject::create("Child");
    // The grandchild is attached before its parent moves and is never marked itself, so it
    // survives the load only if the move takes the whole subtree along.
    GameObject::create("Grandchild")->transform()->setParent(child->transform());
    child->transform()->setParent(service->transform());
    SceneManager::loadScene("B");
    step();
    EXPECT_NE(GameObject::find("Grandchild"), nullptr);
}
