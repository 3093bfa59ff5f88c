/*
 * Checks two components that destroy their own object: one after a delay, the other as soon as it
 * has no children left.
 */
#include "tools/AutoDestroy.h"
#include "tools/DestroyEmpty.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using SelfRemoval = testing_support::RuntimeFixture;

TEST_F(SelfRemoval, AutoDestroyRemovesItsObjectItsDelayAfterStartUp) {
    engine::Ref<GameObject> soon;
    engine::Ref<GameObject> later;
    loadScene("Removal", [&] {
        soon = GameObject::create("Soon");
        soon->addComponent<AutoDestroy>()->delay = 0.5f;
        later = GameObject::create("Later");
        later->addComponent<AutoDestroy>();
    });
    step(30); // start-up in the first frame, then 29 frames: 0.483 s
    EXPECT_TRUE(soon);
    // 31 frames after start-up make 0.517 s, past the delay of 0.5 s.
    step(2);
    EXPECT_FALSE(soon);
    // Brings the total to 179 steps, 178 of them after start-up, or 2.967 s. The default delay is
    // 3 s, which the next two steps reach.
    step(60 * 3 - 33);
    EXPECT_TRUE(later);
    step(2);
    EXPECT_FALSE(later);
}

TEST_F(SelfRemoval, DestroyEmptyRemovesItsObjectOnceItsLastChildHasGone) {
    engine::Ref<GameObject> holder;
    engine::Ref<GameObject> first;
    engine::Ref<GameObject> second;
    loadScene("Removal", [&] {
        holder = GameObject::create("Holder");
        holder->addComponent<DestroyEmpty>();
        first = GameObject::create("First");
        first->transform()->setParent(holder->transform());
        second = GameObject::create("Second");
        second->transform()->setParent(holder->transform());
    });
    step(3);
    engine::destroy(first.get());
    step(3);
    EXPECT_TRUE(holder);
    // Moving a child out counts like destroying it: the holder goes, and the child lives on.
    second->transform()->setParent(nullptr);
    step();
    EXPECT_FALSE(holder);
    EXPECT_TRUE(second);
}

} // namespace
