#include "engine/net/WebRequestSystem.h"

#include "engine/Runtime.h"
#include "engine/platform/Log.h"
#include "engine/platform/Trace.h"

#include <algorithm>
#include <cassert>
#include <mutex>
#include <stdexcept>

namespace engine {
namespace {

void initialiseLibcurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            throw std::runtime_error("cannot initialise libcurl");
        }
    });
}

// Adds the time of its scope to a frame's total.
class FrameTimer {
public:
    explicit FrameTimer(std::chrono::nanoseconds& total) : total_(total), start_(std::chrono::steady_clock::now()) {}
    ~FrameTimer() { total_ += std::chrono::steady_clock::now() - start_; }
    FrameTimer(const FrameTimer&) = delete;
    FrameTimer& operator=(const FrameTimer&) = delete;

private:
    std::chrono::nanoseconds& total_;
    std::chrono::steady_clock::time_point start_;
};

} // namespace

WebRequestSystem::WebRequestSystem() {
    initialiseLibcurlOnce();
    multi_ = curl_multi_init();
    if (!multi_) {
        throw std::runtime_error("cannot make a libcurl multi handle");
    }
    curl_multi_setopt(multi_, CURLMOPT_MAX_TOTAL_CONNECTIONS, MaxConnections);
    Runtime::current().addFrameHook(FramePhase::BeforeRoutines, [this] { poll(); });
}

WebRequestSystem::~WebRequestSystem() {
    abandonAll("the game ended before the request completed");
    curl_multi_cleanup(multi_);
}

std::shared_ptr<WebTransfer> WebRequestSystem::make(std::string method, std::string url, ResponseKind kind) {
    return std::make_shared<WebTransfer>(nextSerial_++, std::move(method), std::move(url), kind);
}

void WebRequestSystem::start(std::shared_ptr<WebTransfer> transfer) {
    FrameTimer timer(frameSoFar_);
    Trace::record("web_request",
                  {{"request", transfer->serial}, {"method", transfer->method}, {"url", transfer->url}});
    if (!transfer->done) {
        if (CURLMcode code = curl_multi_add_handle(multi_, transfer->handle); code != CURLM_OK) {
            transfer->failLocally(WebTransfer::Failure::Network, curl_multi_strerror(code));
        }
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

void WebRequestSystem::advance() {
    if (running_.empty()) {
        return;
    }
    int stillRunning = 0;
    if (CURLMcode code = curl_multi_perform(multi_, &stillRunning); code != CURLM_OK) {
        Diagnostics::error(std::string("web requests cannot advance: ") + curl_multi_strerror(code));
        abandonAll(curl_multi_strerror(code));
        return;
    }
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
        if (message->msg != CURLMSG_DONE) {
            continue;
        }
        // The message does not survive removing its handle.
        CURL* handle = message->easy_handle;
        CURLcode result = message->data.result;
        auto found = std::find_if(running_.begin(), running_.end(),
                                  [&](const auto& t) { return t->handle == handle; });
        assert(found != running_.end() && "libcurl reported a transfer this system did not start");
        curl_multi_remove_handle(multi_, handle);
        std::shared_ptr<WebTransfer> transfer = std::move(*found);
        *found = std::move(running_.back());
        running_.pop_back();
        transfer->finish(result);
        traceCompletion(*transfer);
    }
}

void WebRequestSystem::traceCompletion(const WebTransfer& transfer) {
    using Failure = WebTransfer::Failure;
    Trace::record("web_response", {{"request", transfer.serial},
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
        curl_multi_remove_handle(multi_, transfer->handle);
        transfer->failLocally(WebTransfer::Failure::Network, why);
        traceCompletion(*transfer);
    }
}

} // namespace engine
