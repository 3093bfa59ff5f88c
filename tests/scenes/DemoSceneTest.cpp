/*
 * Runs the game's demo scenes frame by frame and judges them from outside: by the trace they
 * write, by a hash of the final object positions and by what lies in the main camera's view.
 * runDemo builds a separate runtime for each run, so two runs share no scene objects. DemoViews
 * uses the fixture's runtime instead, and its constructor adds the scenes before a test loads one
 * by name.
 */
#include "engine/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/platform/Trace.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSystem.h"
#include "scenes/SceneList.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

struct RunResult {
    std::vector<std::string> trace;
    std::uint64_t stateHash = 0;
};

// Runs the demo headless and hashes where every object ended up.
RunResult runDemo(std::uint32_t seed, int frames) {
    auto sink = std::make_shared<engine::MemoryTraceSink>();
    RunResult result;
    {
        // The inner block destroys the runtime before the trace is copied, so lines written during
        // shutdown would be included, while the local shared pointer keeps the sink alive. The
        // hash needs living objects and is therefore taken inside the block.
        engine::Runtime runtime({seed, {}, sink});
        scenes::addScenes(runtime.catalog());
        scenes::addResources(runtime.resources());
        runtime.scenes().load("Demo");
        for (int i = 0; i < frames; ++i) {
            runtime.step(1.0 / 60.0);
        }
        std::uint64_t hash = 1469598103934665603ull;
        for (const auto& object : runtime.scenes().active().objects()) {
            engine::Vector3 p = object->transform()->position();
            std::uint32_t bits[3];
            // Raw bits are hashed instead of rounded values, so a difference in the last bit of
            // one coordinate counts. Because each word is mixed in by xor and then a
            // multiplication, the order of the objects matters too.
            std::memcpy(bits, &p, sizeof bits);
            for (std::uint32_t b : bits) {
                hash = (hash ^ b) * 1099511628211ull;
            }
        }
        result.stateHash = hash;
    }
    result.trace = sink->lines;
    return result;
}

} // namespace

TEST(DemoScene, TheSameSeedGivesTheSameRunByteForByte) {
    RunResult first = runDemo(5, 400);
    RunResult second = runDemo(5, 400);
    EXPECT_EQ(first.trace, second.trace);
    EXPECT_EQ(first.stateHash, second.stateHash);
    // Without this check, a demo that ignored its seed would pass the two comparisons above.
    EXPECT_NE(runDemo(6, 400).stateHash, first.stateHash);
}

TEST(DemoScene, BlobsAreMadeAndGoAgain) {
    RunResult run = runDemo(1, 600);
    int made = 0, gone = 0;
    for (const std::string& line : run.trace) {
        made += line.find(R"("event":"object_created","name":"Blob")") != std::string::npos;
        gone += line.find(R"("event":"object_destroyed","name":"Blob")") != std::string::npos;
    }
    EXPECT_GE(made, 15);
    EXPECT_GT(gone, 0);
    EXPECT_LT(made - gone, 5);
}

namespace {

class DemoViews : public testing_support::RuntimeFixture {
protected:
    DemoViews() {
        scenes::addScenes(runtime().catalog());
        scenes::addResources(runtime().resources());
    }

    // The drawn objects the main camera has in view.
    static std::vector<engine::GameObject*> inView() {
        std::vector<engine::GameObject*> seen;
        engine::Camera* camera = engine::Camera::main();
        for (const auto& object : engine::SceneManager::getActiveScene().objects()) {
            // The object's position alone is tested, not its extent, so one that merely reaches
            // into the picture is left out. The check on z is needed because a point behind the
            // camera can also project into the range from 0 to 1.
            engine::Vector3 at = camera->worldToViewportPoint(object->transform()->position());
            bool inside = at.z > 0 && at.x > 0 && at.x < 1 && at.y > 0 && at.y < 1;
            if (inside && object->getComponent<engine::MeshRenderer>() && object->activeInHierarchy()) {
                seen.push_back(object.get());
            }
        }
        return seen;
    }
};

} // namespace

TEST_F(DemoViews, TheDemoShowsItsBlobsThroughItsOwnCamera) {
    runtime().scenes().load("Demo");
    step(90);
    ASSERT_TRUE(engine::Camera::main());
    std::vector<engine::GameObject*> seen = inView();
    EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [](auto* o) { return o->name() == "Blob"; }));
}

TEST_F(DemoViews, NothingLiesUnderTheCameraDemosBoardToBeDrawnOverItsCells) {
    runtime().scenes().load("CameraDemo");
    step();
    engine::Transform* board = engine::GameObject::find("Board")->transform();
    for (engine::GameObject* object : inView()) {
        if (object->name() == "Cell") {
            continue;
        }
        engine::Vector3 local = board->inverseTransformPoint(object->transform()->position());
        engine::Vector3 size = object->transform()->lossyScale();
        // An object overlaps the board if its footprint reaches within 3 units of the centre on
        // both axes. With a width of 1, a centre at 3.4 gives 3.4 - 0.5 = 2.9 and overlaps, while
        // one at 3.6 gives 3.1 and does not.
        bool underTheBoard = local.y < 0 && std::abs(local.x) - size.x / 2 < 3.0f &&
                             std::abs(local.z) - size.z / 2 < 3.0f;
        EXPECT_FALSE(underTheBoard) << object->name() << " at " << local.x << ", " << local.z;
    }
}
