#pragma once

// The transport's own state of one running request: a libcurl easy handle natively, a fetch of
// the browser's in the web build. Each transport's source file defines how it is closed.
#ifdef __EMSCRIPTEN__
#include <emscripten/fetch.h>
#else
#include <curl/curl.h>
#endif

namespace engine {

struct TransportHandle {
    TransportHandle() = default;
    ~TransportHandle();
    TransportHandle(const TransportHandle&) = delete;
    TransportHandle& operator=(const TransportHandle&) = delete;

#ifdef __EMSCRIPTEN__
    emscripten_fetch_t* fetch = nullptr;
    // The browser calls back between frames; the request system finishes the transfer in its
    // next poll, so the routine awaiting it resumes in the frame order.
    bool answered = false;
    // The browser has no limit of its own for the connection, only for the whole request.
    unsigned long timeoutMs = 0;
#else
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {};
#endif
};

#ifdef __EMSCRIPTEN__
struct WebTransfer;
// Starts the browser's fetch of a prepared transfer; its handle's `fetch` stays null when the
// browser refuses.
void launchFetch(WebTransfer& transfer);
#endif

} // namespace engine
