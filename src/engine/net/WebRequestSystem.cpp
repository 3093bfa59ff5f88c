/*
 * Runs the game's web requests from the frame thread while a network thread does the transfers.
 * start asks a transfer for a job, hands it to the worker and keeps the transfer in running_;
 * poll, hooked in before the routines, takes finished jobs back and completes the transfers they
 * belong to. Jobs and transfers are matched by serial number. A transfer enters running_ only
 * after the worker exists, so a non-empty list implies that worker_ is set.
 */
#include "engine/net/WebRequestSystem.h"

#include "engine/Runtime.h"
#include "engine/net/TransferJob.h"
#include "engine/net/WebWorker.h"
#include "engine/platform/Log.h"
#include "engine/platform/Trace.h"

#include <algorithm>
#include <cassert>

namespace engine {
namespace {

// Adds the time of its scope to a frame's total.
class FrameTimer {
public:
    explicit FrameTimer(std::chrono::nanoseconds& total) : total_(total), start_(std::chrono::steady_clock::now()) {}
    // Runs on early returns too, so a start that fails locally is counted. Timers on one total
    // must not nest, or the shared time would count twice.
    ~FrameTimer() { total_ += std::chrono::steady_clock::now() - start_; }
    FrameTimer(const FrameTimer&) = delete;
    FrameTimer& operator=(const FrameTimer&) = delete;

private:
    std::chrono::nanoseconds& total_;
    std::chrono::steady_clock::time_point start_;
};

} // namespace

WebRequestSystem::WebRequestSystem() {
    Runtime::current().addFrameHook(FramePhase::BeforeRoutines, [this] { poll(); });
}

WebRequestSystem::~WebRequestSystem() {
    // Joins the network thread first. A finished job that was not yet taken is dropped with the
    // worker, so its request ends as a network error as well.
    worker_.reset();
    for (const std::shared_ptr<WebTransfer>& transfer : running_) {
        transfer->failLocally(WebTransfer::Failure::Network, "the game ended before the request completed");
        traceCompletion(*transfer);
    }
}

std::shared_ptr<WebTransfer> WebRequestSystem::make(std::string method, std::string url, ResponseKind kind) {
    return std::make_shared<WebTransfer>(nextSerial_++, std::move(method), std::move(url), kind);
}

void WebRequestSystem::start(std::shared_ptr<WebTransfer> transfer) {
    FrameTimer timer(frameSoFar_);
    // A transfer may arrive here already done; prepare is then skipped. Either way the request is
    // traced before its completion.
    std::unique_ptr<TransferJob> job = transfer->done ? nullptr : transfer->prepare(timeouts);
    Trace::record("web_request",
                  {{"request", static_cast<std::int64_t>(transfer->serial)}, {"method", transfer->method}, {"url", transfer->url}});
    if (!job) {
        traceCompletion(*transfer);
        return;
    }
    if (!worker_) {
        worker_ = std::make_unique<WebWorker>(MaxConnections);
    }
    // The job may finish before the next line runs, but its result is taken only in advance, by
    // which time the transfer is listed.
    worker_->submit(std::move(job));
    running_.push_back(std::move(transfer));
}

void WebRequestSystem::poll() {
    {
        // The inner scope ends the timer before the total is read. With 2 ms of starts since the
        // last poll and 1 ms of polling, the frame counts as 3 ms.
        FrameTimer timer(frameSoFar_);
        advance();
    }
    ++polledFrames_;
    longestFrame_ = std::max(longestFrame_, frameSoFar_);
    frameSoFar_ = {};
}

void WebRequestSystem::advance() {
    if (running_.empty()) {
        return;
    }
    if (std::string fault = worker_->takeFault(); !fault.empty()) {
        Diagnostics::error(fault);
    }
    for (const std::unique_ptr<TransferJob>& job : worker_->takeFinished()) {
        auto found = std::find_if(running_.begin(), running_.end(),
                                  [&](const auto& t) { return t->serial == job->serial(); });
        assert(found != running_.end() && "the network thread finished a request this system did not start");
        // Taking the pointer out before erasing keeps the transfer alive when the game holds no
        // handle to it.
        std::shared_ptr<WebTransfer> transfer = std::move(*found);
        running_.erase(found);
        transfer->complete(*job);
        traceCompletion(*transfer);
    }
}

void WebRequestSystem::traceCompletion(const WebTransfer& transfer) {
    using Failure = WebTransfer::Failure;
    // failure holds one value, so at most one of the three flags is true, and none after a
    // success.
    Trace::record("web_response", {{"request", static_cast<std::int64_t>(transfer.serial)},
                                   {"url", transfer.url},
                                   {"code", static_cast<std::int64_t>(transfer.responseCode)},
                                   {"network_error", transfer.failure == Failure::Network},
                                   {"http_error", transfer.failure == Failure::Http},
                                   {"data_error", transfer.failure == Failure::Data}});
}

} // namespace engine
