#include "engine/Runtime.h"
#include "engine/platform/Trace.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSystem.h"
#include "scenes/SceneList.h"

#include <gtest/gtest.h>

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
