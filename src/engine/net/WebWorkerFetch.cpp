#include "engine/net/WebWorker.h"

#include <algorithm>
#include <cstring>

// The web build's request transport: the browser's fetch. Nothing runs on a thread; each job's
// fetch is sent at once and its answer, which the browser delivers between frames, is read when
// the frame thread takes the finished jobs.
namespace engine {
namespace {

constexpr unsigned short FetchDone = 4;

// A fetch that fails without an answer (refused, blocked, timed out) has status 0.
std::optional<std::string> networkError(const emscripten_fetch_t& fetch) {
    if (fetch.status != 0) {
        return std::nullopt;
    }
    return std::string("no answer from the server (") + fetch.statusText + ")";
}

} // namespace

// The browser keeps to its own limit of connections per server.
WebWorker::WebWorker(long maxConnections) : maxConnections_(maxConnections) {}

// Closing a fetch still running aborts it; the job's destructor removes its partial file.
WebWorker::~WebWorker() {
    for (auto& [job, fetch] : fetching_) {
        emscripten_fetch_close(fetch);
    }
}

void WebWorker::submit(std::unique_ptr<TransferJob> job) {
    const TransferOrder& order = job->order();
    emscripten_fetch_attr_t attributes;
    emscripten_fetch_attr_init(&attributes);
    std::strncpy(attributes.requestMethod, order.method.c_str(), sizeof attributes.requestMethod - 1);
    // Without REPLACE the browser first looks the address up in emscripten's IndexedDB cache, and
    // a miss marks the fetch done with a 404 while the real request is only starting: a frame in
    // between took that as the answer and closed the fetch, whose request then wrote into freed
    // memory.
    attributes.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY | EMSCRIPTEN_FETCH_REPLACE;
    // The browser has no limit for the connection alone, only for the whole request.
    attributes.timeoutMSecs = static_cast<unsigned long>(order.timeouts.whole.count());
    static const char* const formHeaders[] = {"Content-Type", "application/x-www-form-urlencoded", nullptr};
    if (order.method == "POST") {
        attributes.requestHeaders = formHeaders;
        attributes.requestData = order.formBody.data();
        attributes.requestDataSize = order.formBody.size();
    }
    emscripten_fetch_t* fetch = emscripten_fetch(&attributes, order.url.c_str());
    if (!fetch) {
        job->abandon("the browser refused to start the request");
        finished_.push_back(std::move(job));
        return;
    }
    fetching_.emplace_back(std::move(job), fetch);
}

std::vector<std::unique_ptr<TransferJob>> WebWorker::takeFinished() {
    auto answered = std::stable_partition(fetching_.begin(), fetching_.end(), [](const auto& entry) {
        return entry.second->readyState != FetchDone;
    });
    for (auto entry = answered; entry != fetching_.end(); ++entry) {
        auto& [job, fetch] = *entry;
        std::string_view answer(fetch->data ? fetch->data : "", static_cast<std::size_t>(fetch->numBytes));
        job->finish(fetch->status, answer, networkError(*fetch));
        emscripten_fetch_close(fetch);
        finished_.push_back(std::move(job));
    }
    fetching_.erase(answered, fetching_.end());
    return std::exchange(finished_, {});
}

std::string WebWorker::takeFault() {
    return std::exchange(fault_, {});
}

} // namespace engine
