#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <httplib.h>
#include <mutex>
#include <string>
#include <thread>

namespace testing_support {

// A real HTTP server on a free loopback port, serving the routes given at construction on a
// thread of its own until it is destroyed. `holdForever` answers never: its handler waits until
// the server shuts down.
class LoopbackServer {
public:
    explicit LoopbackServer(const std::function<void(httplib::Server&, LoopbackServer&)>& routes) {
        routes(server_, *this);
        server_.set_pre_routing_handler([this](const httplib::Request&, httplib::Response&) {
            ++requests_;
            return httplib::Server::HandlerResponse::Unhandled;
        });
        // The client keeps connections open for reuse; the server must not wait on them to stop.
        server_.set_keep_alive_max_count(1);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // A stop before the loop runs would be missed, and the loop would never end.
        while (!server_.is_running()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    ~LoopbackServer() {
        {
            std::lock_guard lock(mutex_);
            released_ = true;
        }
        releaseSignal_.notify_all();
        server_.stop();
        thread_.join();
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }
    // Requests that arrived, on any path.
    int requests() const { return requests_; }

    void holdForever() {
        std::unique_lock lock(mutex_);
        releaseSignal_.wait(lock, [this] { return released_; });
    }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::atomic<int> requests_{0};
    std::mutex mutex_;
    std::condition_variable releaseSignal_;
    bool released_ = false;
};

} // namespace testing_support
