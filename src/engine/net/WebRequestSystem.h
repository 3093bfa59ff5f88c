#pragma once

#include "engine/net/WebRequest.h"
#include "engine/net/WebTransfer.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class WebWorker;

// The runtime's web requests. They run on a network thread of their own (started with the first
// request that leaves the machine), so the frame thread never waits for the network, not even to
// resolve a name or open a connection. `poll` (which the main loop calls once per frame, before
// the routines resume) takes the answers that have arrived and completes their requests, so a
// routine awaiting one resumes in the same frame.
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
    // Starts a transfer, or completes at once one that fails locally.
    void start(std::shared_ptr<WebTransfer> transfer);
    void poll();
    std::size_t runningCount() const { return running_.size(); }
    // The most wall time one frame has spent in this system (starting requests and polling them),
    // and the frames that polled: what the network ever took from the game's frame budget.
    std::chrono::nanoseconds longestFrame() const { return longestFrame_; }
    std::int64_t polledFrames() const { return polledFrames_; }

    WebTimeouts timeouts;

private:
    void advance();
    void traceCompletion(const WebTransfer& transfer);

    std::chrono::nanoseconds frameSoFar_{0};
    std::chrono::nanoseconds longestFrame_{0};
    std::int64_t polledFrames_ = 0;
    std::unique_ptr<WebWorker> worker_;
    std::vector<std::shared_ptr<WebTransfer>> running_;
    std::uint64_t nextSerial_ = 1;
};

} // namespace engine
