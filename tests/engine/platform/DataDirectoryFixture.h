#pragma once

#include "engine/Runtime.h"
#include "engine/platform/TempDirectory.h"
#include "engine/platform/Trace.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace testing_support {

// A runtime whose data directory is a fresh temporary one, with its trace kept in memory.
// `restart` ends the run and starts the next one on the same directory, as a relaunch would.
class DataDirectoryFixture : public ::testing::Test {
protected:
    DataDirectoryFixture() { start(directory_.path()); }

    void start(const std::filesystem::path& dataDirectory) {
        runtime_.reset();
        trace_ = std::make_shared<engine::MemoryTraceSink>();
        engine::RuntimeOptions options;
        options.dataDirectory = dataDirectory;
        options.trace = trace_;
        runtime_ = std::make_unique<engine::Runtime>(std::move(options));
    }
    void restart() {
        std::filesystem::path dataDirectory = runtime_->application().dataDirectory;
        start(dataDirectory);
    }

    const std::filesystem::path& dataDirectory() const { return directory_.path(); }
    engine::Runtime& runtime() { return *runtime_; }

    // Trace lines of the current run that contain `fragment`.
    int tracedCount(const std::string& fragment) const {
        int count = 0;
        for (const std::string& line : trace_->lines) {
            count += line.find(fragment) != std::string::npos;
        }
        return count;
    }
    int errorLines() const { return tracedCount(R"("event":"diagnostic","level":"error")"); }

private:
    TempDirectory directory_;
    std::shared_ptr<engine::MemoryTraceSink> trace_;
    std::unique_ptr<engine::Runtime> runtime_;
};

} // namespace testing_support
