/*
 * Runs the same two checks against several services that are reached through a static Instance().
 * A table pairs the name of each service's object with a function that fetches the service, and
 * each test runs once per row. The first check follows one instance across a scene load; the
 * second destroys its object and asks again. The fixture loads a scene beforehand, so a service is
 * made while a scene is open.
 */
#include "core/GameData.h"
#include "core/LevelCtrl.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneSystem.h"
#include "feedback/publicFun.h"
#include "support/RuntimeFixture.h"
#include "telemetry/HTTP.h"
#include "telemetry/TolvarDot.h"

#include <string>

namespace {

// Each service made on first use, with the name of the object it lives on.
struct PersistentCase {
    const char* name;
    engine::Component* (*instance)();
};

// Gives the differently typed Instance() functions one signature, so that a plain function pointer
// fits the table.
template <class Service> engine::Component* instanceOf() { return Service::Instance(); }

class Services : public testing_support::RuntimeFixture,
                           public testing::WithParamInterface<PersistentCase> {
protected:
    Services() {
        for (const char* scene : {"First", "Second"}) {
            runtime().catalog().add(scene, [] {});
        }
        runtime().scenes().load("First");
    }
};

} // namespace

TEST_P(Services, MadeOnFirstUseOnAnObjectNamedAfterItThatOutlivesLoads) {
    engine::Component* first = GetParam().instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject()->name(), GetParam().name);
    EXPECT_EQ(GetParam().instance(), first);
    runtime().scenes().load("Second");
    step();
    EXPECT_EQ(GetParam().instance(), first);
    EXPECT_EQ(engine::GameObject::find(GetParam().name), first->gameObject());
}

TEST_P(Services, AServiceWhoseObjectIsBeingDestroyedIsMadeAfresh) {
    // Held as a Ref because the object goes away during the test: it can still be tested after
    // step(), when a raw pointer would dangle.
    engine::Ref<engine::Component> first = GetParam().instance();
    engine::destroy(first->gameObject());
    // No frame has run since destroy(), so the old object is still there and must not be handed
    // out again.
    engine::Component* second = GetParam().instance();
    EXPECT_NE(second, first.get());
    EXPECT_FALSE(second->gameObject()->isDestroying());
    EXPECT_EQ(second->gameObject()->name(), GetParam().name);
    step();
    EXPECT_FALSE(first);
    // The end of the old object's destruction must not clear the instance that replaced it.
    EXPECT_EQ(GetParam().instance(), second);
}

INSTANTIATE_TEST_SUITE_P(All, Services,
                         testing::Values(PersistentCase{"GameData", instanceOf<GameData>},
                                         PersistentCase{"LevelCtrl", instanceOf<LevelCtrl>},
                                         PersistentCase{"HTTP", instanceOf<HTTP>},
                                         PersistentCase{"TolvarDot", instanceOf<TolvarDot>},
                                         PersistentCase{"publicFun", instanceOf<publicFun>}),
                         [](const testing::TestParamInfo<PersistentCase>& info) { return std::string(info.param.name); });
