/*
 * Drives web requests with libcurl's multi interface, on the thread that polls. launch adds a
 * transfer's easy handle to the multi handle, and each poll lets advance move all transfers on as
 * far as they can go without waiting, then finishes those libcurl reports as done. running_ links
 * the easy handle in a report back to its transfer, so a launched transfer has to be listed there
 * until it is finished.
 */
#include "engine/Runtime.h"
#include "engine/net/TransportHandle.h"
#include "engine/net/WebRequestSystem.h"
#include "engine/platform/Log.h"

#include <algorithm>
#include <cassert>
#include <mutex>
#include <stdexcept>

namespace engine {
namespace {

void initialiseLibcurlOnce() {
    static std::once_flag once;
    // If the initialisation throws, call_once leaves the flag unset, so the next call tries again.
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            throw std::runtime_error("cannot initialise libcurl");
        }
    });
}

CURLM* multiOf(void* multi) {
    return static_cast<CURLM*>(multi);
}

// Why no answer came, as libcurl tells it.
std::optional<std::string> networkError(CURLcode result, const TransportHandle& handle) {
    // An HTTP error is still an answer: a 404 gives CURLE_OK here and so no network error.
    if (result == CURLE_OK) {
        return std::nullopt;
    }
    return handle.errorBuffer[0] ? std::string(handle.errorBuffer) : std::string(curl_easy_strerror(result));
}

} // namespace

WebRequestSystem::WebRequestSystem() {
    // The global initialisation has to come before any other libcurl call.
    initialiseLibcurlOnce();
    multi_ = curl_multi_init();
    if (!multi_) {
        throw std::runtime_error("cannot make a libcurl multi handle");
    }
    curl_multi_setopt(multiOf(multi_), CURLMOPT_MAX_TOTAL_CONNECTIONS, MaxConnections);
    Runtime::current().addFrameHook(FramePhase::BeforeRoutines, [this] { poll(); });
}

WebRequestSystem::~WebRequestSystem() {
    // libcurl wants easy handles removed before their multi handle is cleaned up, so the requests
    // are given up first.
    abandonAll("the game ended before the request completed");
    curl_multi_cleanup(multiOf(multi_));
}

void WebRequestSystem::launch(WebTransfer& transfer) {
    // Adding only queues the transfer; its first work happens in the next curl_multi_perform.
    if (CURLMcode code = curl_multi_add_handle(multiOf(multi_), transfer.handle->easy); code != CURLM_OK) {
        transfer.failLocally(WebTransfer::Failure::Network, curl_multi_strerror(code));
    }
}

void WebRequestSystem::detach(WebTransfer& transfer) {
    curl_multi_remove_handle(multiOf(multi_), transfer.handle->easy);
}

void WebRequestSystem::advance() {
    if (running_.empty()) {
        return;
    }
    int stillRunning = 0;
    // An error here concerns the multi handle as a whole, not one transfer, so every request is
    // given up.
    if (CURLMcode code = curl_multi_perform(multiOf(multi_), &stillRunning); code != CURLM_OK) {
        Diagnostics::error(std::string("web requests cannot advance: ") + curl_multi_strerror(code));
        abandonAll(curl_multi_strerror(code));
        return;
    }
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multiOf(multi_), &queued)) {
        if (message->msg != CURLMSG_DONE) {
            continue;
        }
        // The message does not survive removing its handle.
        CURL* easy = message->easy_handle;
        CURLcode result = message->data.result;
        auto found = std::find_if(running_.begin(), running_.end(),
                                  [&](const auto& t) { return t->handle->easy == easy; });
        assert(found != running_.end() && "libcurl reported a transfer this system did not start");
        curl_multi_remove_handle(multiOf(multi_), easy);
        // The last entry fills the gap, which avoids shifting but changes the order: when A of A,
        // B, C finishes, C, B remain.
        std::shared_ptr<WebTransfer> transfer = std::move(*found);
        *found = std::move(running_.back());
        running_.pop_back();
        long status = 0;
        // The easy handle still belongs to the transfer after its removal, so it can be queried.
        // The status stays 0 when no response arrived.
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        transfer->finish(status, networkError(result, *transfer->handle));
        traceCompletion(*transfer);
    }
}

} // namespace engine
