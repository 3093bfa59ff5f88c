/*
 * Checks that dereferencing an empty Ref ends the program with a message naming its type, whether
 * it was never set or its object was destroyed.
 */
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class Score : public Component {
public:
    int points = 0;
};

class HandlesDeathTest : public testing_support::RuntimeFixture {};

} // namespace

TEST_F(HandlesDeathTest, ReadingThroughAHandleNeverSetNamesItsTypeAndStops) {
    Ref<Score> never;
    // The pattern leaves room before Score for whatever qualifies the type name.
    EXPECT_DEATH(never->points = 1, "a handle to .*Score was dereferenced while empty");
    EXPECT_DEATH((*never).points = 1, "a handle to .*Score was dereferenced while empty");
}

TEST_F(HandlesDeathTest, ReadingThroughAHandleWhoseObjectIsGoneStopsAtOnce) {
    Ref<Score> score;
    loadScene("Board", [&] { score = GameObject::create("Scorer")->addComponent<Score>(); });
    score->points = 3; // live: reads through
    destroy(score->gameObject());
    step();
    // The handle empties itself; nobody reset it.
    ASSERT_FALSE(score);
    EXPECT_DEATH(score->points = 4, "a handle to .*Score was dereferenced while empty");
}
