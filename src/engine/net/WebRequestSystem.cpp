#include "engine/net/WebRequestSystem.h"

#include "engine/platform/Trace.h"

#include <algorithm>

namespace engine {
namespace {

// Adds the time of its scope to a frame's total.
class FrameTimer {
public:
    explicit FrameTimer(std::chrono::nanoseconds& total)
        : total_(total), start_(std::chrono::steady_clock::now()) {}
    ~FrameTimer() { total_ += std::chrono::steady_clock::now() - start_; }
    FrameTimer(const FrameTimer&) = delete;
    FrameTimer& operator=(const FrameTimer&) = delete;

private:
    std::chrono::nanoseconds& total_;
    std::chrono::steady_clock::time_point start_;
};

} // namespace

std::shared_ptr<WebTransfer> WebRequestSystem::make(std::string method, std::string url, ResponseKind kind) {
    return std::make_shared<WebTransfer>(nextSerial_++, std::move(method), std::move(url), kind);
}

void WebRequestSystem::start(std::shared_ptr<WebTransfer> transfer) {
    FrameTimer timer(frameSoFar_);
    Trace::record("web_request", {{"request", static_cast<std::int64_t>(transfer->serial)},
                                  {"method", transfer->method},
                                  {"url", transfer->url}});
    if (!transfer->done) {
        launch(*transfer);
    }
    if (transfer->done) {
        traceCompletion(*transfer);
        return;
    }
    running_.push_back(std::move(transfer));
}

void WebRequestSystem::poll() {
    {
        FrameTimer timer(frameSoFar_);
        advance();
    }
    ++polledFrames_;
    longestFrame_ = std::max(longestFrame_, frameSoFar_);
    frameSoFar_ = {};
}

void WebRequestSystem::traceCompletion(const WebTransfer& transfer) {
    using Failure = WebTransfer::Failure;
    Trace::record("web_response", {{"request", static_cast<std::int64_t>(transfer.serial)},
                                   {"url", transfer.url},
                                   {"code", static_cast<std::int64_t>(transfer.responseCode)},
                                   {"network_error", transfer.failure == Failure::Network},
                                   {"http_error", transfer.failure == Failure::Http},
                                   {"data_error", transfer.failure == Failure::Data}});
}

void WebRequestSystem::abandonAll(const std::string& why) {
    std::vector<std::shared_ptr<WebTransfer>> abandoned = std::move(running_);
    running_.clear();
    for (const std::shared_ptr<WebTransfer>& transfer : abandoned) {
        detach(*transfer);
        transfer->failLocally(WebTransfer::Failure::Network, why);
        traceCompletion(*transfer);
    }
}

} // namespace engine
