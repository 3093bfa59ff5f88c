/*
 * Runs web requests through the browser's fetch. launch starts the fetch, whose callbacks only
 * mark the transport handle as answered; the next poll collects the marked transfers, passes their
 * bodies to receive and finishes them. Completion therefore happens in the frame hook and not
 * inside a browser callback.
 */
#include "engine/Runtime.h"
#include "engine/net/TransportHandle.h"
#include "engine/net/WebRequestSystem.h"

#include <algorithm>

namespace engine {
namespace {

// A fetch that fails without an answer (refused, blocked, timed out) reports status 0.
std::optional<std::string> networkError(const emscripten_fetch_t& fetch) {
    // Any status counts as an answer, so a 404 is no network error.
    if (fetch.status != 0) {
        return std::nullopt;
    }
    return std::string("no answer from the server (") + fetch.statusText + ")";
}

} // namespace

WebRequestSystem::WebRequestSystem() {
    Runtime::current().addFrameHook(FramePhase::BeforeRoutines, [this] { poll(); });
}

WebRequestSystem::~WebRequestSystem() {
    abandonAll("the game ended before the request completed");
}

void WebRequestSystem::launch(WebTransfer& transfer) {
    launchFetch(transfer);
    // A null fetch would never call back, so the transfer has to fail here instead of waiting for
    // an answer.
    if (!transfer.handle->fetch) {
        transfer.failLocally(WebTransfer::Failure::Network, "the browser refused to start the request");
    }
}

// Nothing to undo here: the transport handle's destructor closes the fetch, which aborts it if it
// still runs.
void WebRequestSystem::detach(WebTransfer&) {}

// Finishes the transfers the browser has answered since the last frame, in the order started.
void WebRequestSystem::advance() {
    // Unanswered transfers move to the front and both groups keep their order: A and C answered
    // out of A, B, C gives B, then A, C.
    auto answered = std::stable_partition(running_.begin(), running_.end(),
                                          [](const auto& transfer) { return !transfer->handle->answered; });
    std::vector<std::shared_ptr<WebTransfer>> finished(std::make_move_iterator(answered),
                                                       std::make_move_iterator(running_.end()));
    running_.erase(answered, running_.end());
    for (const std::shared_ptr<WebTransfer>& transfer : finished) {
        const emscripten_fetch_t& fetch = *transfer->handle->fetch;
        std::optional<std::string> problem = networkError(fetch);
        // The body is handed over only when an answer came; a refusal by receive is reported as a
        // problem although the status is valid.
        if (!problem && !transfer->receive(fetch.data, static_cast<std::size_t>(fetch.numBytes))) {
            problem = "the answer could not be kept";
        }
        transfer->finish(fetch.status, std::move(problem));
        traceCompletion(*transfer);
    }
}

} // namespace engine
