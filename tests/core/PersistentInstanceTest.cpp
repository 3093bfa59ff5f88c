#include "core/GameData.h"
#include "core/LevelCtrl.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneSystem.h"
#include "feedback/publicFun.h"
#include "support/RuntimeFixture.h"
#include "telemetry/HTTP.h"
#include "telemetry/TolvarDot.h"

namespace {

// Each service made on first use, with the name of the object it lives on.
template <class Service, const char* Name>
struct Persistent {
    using Type = Service;
    static constexpr const char* name = Name;
    static Service* instance() { return Service::Instance(); }
};

constexpr char GameDataName[] = "GameData";
constexpr char LevelCtrlName[] = "LevelCtrl";
constexpr char HTTPName[] = "HTTP";
constexpr char TolvarDotName[] = "TolvarDot";
constexpr char PublicFunName[] = "publicFun";

template <class Entry>
class PersistentServices : public testing_support::RuntimeFixture {
protected:
    PersistentServices() {
        for (const char* scene : {"First", "Second"}) {
            runtime().catalog().add(scene, [] {});
        }
        runtime().scenes().load("First");
    }
};

using Services = ::testing::Types<Persistent<GameData, GameDataName>, Persistent<LevelCtrl, LevelCtrlName>,
                                  Persistent<HTTP, HTTPName>, Persistent<TolvarDot, TolvarDotName>,
                                  Persistent<publicFun, PublicFunName>>;
TYPED_TEST_SUITE(PersistentServices, Services);

} // namespace

TYPED_TEST(PersistentServices, OneIsMadeOnFirstUseOnAnObjectNamedAfterItThatOutlivesSceneLoads) {
    auto* first = TypeParam::instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject()->name(), TypeParam::name);
    EXPECT_EQ(TypeParam::instance(), first);
    this->runtime().scenes().load("Second");
    this->step();
    EXPECT_EQ(TypeParam::instance(), first);
    EXPECT_EQ(engine::GameObject::find(TypeParam::name), first->gameObject());
}

TYPED_TEST(PersistentServices, AServiceWhoseObjectIsBeingDestroyedIsMadeAfresh) {
    engine::Ref<typename TypeParam::Type> first = TypeParam::instance();
    engine::destroy(first->gameObject());
    auto* second = TypeParam::instance();
    EXPECT_NE(second, first.get());
    EXPECT_FALSE(second->gameObject()->isDestroying());
    EXPECT_EQ(second->gameObject()->name(), TypeParam::name);
    this->step();
    EXPECT_FALSE(first);
    EXPECT_EQ(TypeParam::instance(), second);
}
