#include "engine/net/TransportHandle.h"
#include "engine/net/WebTransfer.h"

#include <cstring>

namespace engine {
namespace {

void markAnswered(emscripten_fetch_t* fetch) {
    static_cast<TransportHandle*>(fetch->userData)->answered = true;
}

} // namespace

TransportHandle::~TransportHandle() {
    if (fetch) {
        // Closing a fetch still running aborts it; its callbacks never come.
        emscripten_fetch_close(fetch);
    }
}

// The fetch itself starts when the request system launches it.
void WebTransfer::openTransport(const WebTimeouts& timeouts) {
    handle = std::make_unique<TransportHandle>();
    handle->timeoutMs = static_cast<unsigned long>(timeouts.whole.count());
}

// Starts the browser's fetch; its answer is read in the request system's next poll.
void launchFetch(WebTransfer& transfer) {
    emscripten_fetch_attr_t attributes;
    emscripten_fetch_attr_init(&attributes);
    std::strncpy(attributes.requestMethod, transfer.method.c_str(), sizeof attributes.requestMethod - 1);
    attributes.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attributes.timeoutMSecs = transfer.handle->timeoutMs;
    attributes.userData = transfer.handle.get();
    attributes.onsuccess = &markAnswered;
    attributes.onerror = &markAnswered;
    static const char* const formHeaders[] = {"Content-Type", "application/x-www-form-urlencoded", nullptr};
    if (transfer.method == "POST") {
        attributes.requestHeaders = formHeaders;
        attributes.requestData = transfer.formBody.data();
        attributes.requestDataSize = transfer.formBody.size();
    }
    transfer.handle->fetch = emscripten_fetch(&attributes, transfer.url.c_str());
}

} // namespace engine
