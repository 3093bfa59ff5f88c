#pragma once

#include "engine/net/WebRequest.h"
#include "engine/net/WebTransfer.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

// The runtime's web requests: on one libcurl multi handle natively, through the browser's fetch
// in the web build. `poll` advances them without ever waiting (the main loop calls it once per
// frame, before the routines resume) and completes the finished ones, so a routine awaiting one
// resumes in the same frame.
class WebRequestSystem {
public:
    // Open connections at most, to all servers together; later requests wait for a free one, so
    // a server that hangs never gathers more than this many.
    static constexpr long MaxConnections = 4;

    WebRequestSystem();
    // Requests still running end as network errors: nothing outlives the runtime.
    ~WebRequestSystem();
    WebRequestSystem(const WebRequestSystem&) = delete;
    WebRequestSystem& operator=(const WebRequestSystem&) = delete;

    std::shared_ptr<WebTransfer> make(std::string method, std::string url, ResponseKind kind);
    // Starts a prepared transfer, or completes at once one that failed locally.
    void start(std::shared_ptr<WebTransfer> transfer);
    void poll();
    std::size_t runningCount() const { return running_.size(); }
    // The most wall time one frame has spent in this system (starting requests and polling them),
    // and the frames that polled: what the network ever took from the game's frame budget.
    std::chrono::nanoseconds longestFrame() const { return longestFrame_; }
    std::int64_t polledFrames() const { return polledFrames_; }

    WebTimeouts timeouts;

private:
    // Transport-specific: advances the running transfers and finishes those that are done.
    void advance();
    void traceCompletion(const WebTransfer& transfer);
    void abandonAll(const std::string& why);
    // Transport-specific: hands a prepared transfer to the transport (failing it locally when
    // that is refused), and takes a running one back from it.
    void launch(WebTransfer& transfer);
    void detach(WebTransfer& transfer);

    std::chrono::nanoseconds frameSoFar_{0};
    std::chrono::nanoseconds longestFrame_{0};
    std::int64_t polledFrames_ = 0;
    // libcurl's multi handle natively; unused by the browser's fetch.
    void* multi_ = nullptr;
    std::vector<std::shared_ptr<WebTransfer>> running_;
    std::uint64_t nextSerial_ = 1;
};

} // namespace engine
