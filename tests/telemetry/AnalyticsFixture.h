#pragma once

#include "engine/net/LoopbackServer.h"
#include "engine/net/WebRequestSystem.h"
#include "engine/platform/AnalyticsSettings.h"
#include "engine/platform/DataDirectoryFixture.h"
#include "engine/scene/SceneCatalog.h"
#include "engine/scene/SceneSystem.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

// One request as the analytics server received it.
struct ReceivedRequest {
    std::string method;
    std::string target; // path and query, exactly as sent
    std::string contentType;
    std::string body;
};

// A run of the game with its own data directory, pointed at a real analytics server on the
// loopback interface that records every request and answers with `status` and `body`.
class AnalyticsFixture : public DataDirectoryFixture {
protected:
    AnalyticsFixture() { startRun(); }

    // Points the current run at the server and opens an empty scene.
    void startRun() {
        engine::AnalyticsSettings::configure(server.base());
        runtime().catalog().add("Loading", [] {});
        runtime().scenes().load("Loading");
    }
    void relaunch() {
        restart();
        startRun();
    }

    void answer(int status, std::string body) {
        std::lock_guard lock(mutex_);
        status_ = status;
        body_ = std::move(body);
    }

    std::vector<ReceivedRequest> received() const {
        std::lock_guard lock(mutex_);
        return received_;
    }
    std::size_t receivedCount() const { return received().size(); }

    void step(int frames = 1, double delta = 1.0 / 60.0) {
        for (int i = 0; i < frames; ++i) {
            runtime().step(delta);
        }
    }
    // Steps frames, as the main loop would, until `done` holds or ten seconds have passed: a
    // whole test run on two busy cores can hold the server's thread back for seconds.
    bool stepUntil(const std::function<bool()>& done) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    // Steps until the server has seen `count` requests and every answer has been handled.
    bool settle(std::size_t count) {
        return stepUntil([&] {
            return receivedCount() >= count &&
                   runtime().service<engine::WebRequestSystem>().runningCount() == 0;
        });
    }

private:
    // Before the server: its thread reads them until it stops.
    mutable std::mutex mutex_;
    std::vector<ReceivedRequest> received_;
    int status_ = 200;
    std::string body_ = "{}";

protected:
    LoopbackServer server{[this](httplib::Server& routes, LoopbackServer&) {
        auto record = [this](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard lock(mutex_);
            received_.push_back(
                {request.method, request.target, request.get_header_value("Content-Type"), request.body});
            response.status = status_;
            response.set_content(body_, "application/json");
        };
        routes.Get("/api/dot/save", record);
        routes.Post("/api/dot/save", record);
    }};
};

} // namespace testing_support
