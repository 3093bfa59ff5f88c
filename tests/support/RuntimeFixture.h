/*
 * Gives each test its own engine runtime and drives it by hand, so time moves only when the test
 * calls step. The in-memory trace sink is shared between the fixture and the runtime, which lets a
 * test search what the engine has logged so far.
 */
#pragma once

#include "engine/Runtime.h"
#include "engine/platform/Trace.h"
#include "engine/scene/SceneCatalog.h"
#include "engine/scene/SceneSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace testing_support {

// A fresh runtime per test, with its trace kept in memory and a 60 fps fixed clock.
class RuntimeFixture : public ::testing::Test {
protected:
    static constexpr double FrameStep = 1.0 / 60.0;

    explicit RuntimeFixture(engine::RuntimeOptions options = {}) : trace_(std::make_shared<engine::MemoryTraceSink>()) {
        // The sink has to be in the options before they are moved into the runtime; an option set
        // after the move would not reach it.
        options.trace = trace_;
        runtime_ = std::make_unique<engine::Runtime>(std::move(options));
    }

    engine::Runtime& runtime() { return *runtime_; }

    // With the defaults, step(60) advances the clock by about one second in 60 separate frames.
    void step(int frames = 1, double delta = FrameStep) {
        for (int i = 0; i < frames; ++i) {
            runtime_->step(delta);
        }
    }

    // Registers a scene and loads it at once.
    void loadScene(const std::string& name, engine::SceneCatalog::Builder builder) {
        runtime_->catalog().add(name, std::move(builder));
        runtime_->scenes().load(name);
    }

    const std::vector<std::string>& traceLines() const { return trace_->lines; }
    bool traced(const std::string& fragment) const {
        for (const std::string& line : trace_->lines) {
            if (line.find(fragment) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

private:
    std::shared_ptr<engine::MemoryTraceSink> trace_;
    std::unique_ptr<engine::Runtime> runtime_;
};

} // namespace testing_support
