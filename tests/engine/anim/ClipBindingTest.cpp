/*
 * Checks that a clip whose values have a single key poses an object exactly as one with equal keys
 * at both ends, and that it restores the pose after something else has moved the object. Two
 * figures of the same shape are driven side by side, one by each kind of clip, and their arms are
 * compared bit for bit.
 */
#include "engine/anim/ClipBinding.h"

#include "engine/scene/GameObject.h"
#include "support/RuntimeFixture.h"

#include <cstring>

using namespace engine;

namespace {

// None of these matches the pose of a new transform, so a channel that was not applied would show.
constexpr Vector3 Place{1, 2, 3};
constexpr Vector3 Turn{30, 60, 10};
constexpr Vector3 Size{2, 0.5f, 2};

// Compares bytes instead of using ==, so even a rounding difference or the sign of a zero counts.
// This suits only types without padding.
template <class T> bool sameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

class ClipBindings : public testing_support::RuntimeFixture {
protected:
    ClipBindings() {
        loadScene("S", [this] {
            held = figure("Held");
            keyed = figure("Keyed");
        });
    }

    static Transform* figure(const char* name) {
        GameObject* root = GameObject::create(name);
        GameObject* arm = GameObject::create("Arm");
        arm->transform()->setParent(root->transform());
        return root->transform();
    }

    // Every channel of the arm at one value: keyed once, or at both ends of the clip.
    static std::shared_ptr<AnimationClip> clip(bool once) {
        auto made = std::make_shared<AnimationClip>(once ? "held" : "keyed", 1.0f, true);
        auto curve = [once](Vector3 value) {
            return once ? Vector3Curve::constant(value) : Vector3Curve::linear(0.0f, value, 1.0f, value);
        };
        made->setPosition("Arm", curve(Place)).setRotation("Arm", curve(Turn)).setScale("Arm", curve(Size));
        return made;
    }

    static void expectSamePose(const Transform& a, const Transform& b) {
        EXPECT_TRUE(sameBits(a.localPosition(), b.localPosition()));
        EXPECT_TRUE(sameBits(a.localRotation(), b.localRotation()));
        EXPECT_TRUE(sameBits(a.localScale(), b.localScale()));
    }

    Transform* held = nullptr;
    Transform* keyed = nullptr;
};

} // namespace

TEST_F(ClipBindings, AValueKeyedOnceIsPosedAsKeysAreAndPutBackWhenMovedAway) {
    ClipBinding once(clip(true), *held);
    ClipBinding twice(clip(false), *keyed);
    Transform& heldArm = *held->find("Arm");
    Transform& keyedArm = *keyed->find("Arm");
    // The repeated 0.4 covers applying the same time twice in a row.
    for (float time : {0.0f, 0.4f, 0.4f}) {
        once.apply(time);
        twice.apply(time);
        expectSamePose(heldArm, keyedArm);
    }
    EXPECT_TRUE(sameBits(heldArm.localPosition(), Place));

    // Moves every channel away by hand. The values in the clip do not change over time, so the
    // binding has to put them back even though it has nothing new to apply.
    heldArm.setLocalPosition({0, 0, 0});
    heldArm.setLocalEulerAngles({0, 0, 90});
    heldArm.setLocalScale({1, 1, 1});
    once.apply(0.5f);
    // The keyed arm was not touched, so it still holds the pose to compare with.
    expectSamePose(heldArm, keyedArm);
    EXPECT_TRUE(sameBits(heldArm.position(), keyedArm.position())) << "the world pose follows";
}
