/*
 * Sets up one libcurl easy handle per transfer and passes the body it receives back to that
 * transfer. openTransport stores raw pointers to the transfer, its form body and its error buffer
 * in the handle, so these must stay in place until the handle is gone.
 */
#include "engine/net/TransportHandle.h"
#include "engine/net/WebTransfer.h"

namespace engine {
namespace {

std::size_t receiveFromCurl(char* data, std::size_t size, std::size_t count, void* transfer) {
    bool kept = static_cast<WebTransfer*>(transfer)->receive(data, size * count);
    // Returning fewer bytes than were delivered makes libcurl abort the transfer with a write
    // error.
    return kept ? size * count : 0;
}

} // namespace

TransportHandle::~TransportHandle() {
    // The easy handle refers to the header list, so it goes first. The list is null for anything
    // but a POST, which curl_slist_free_all accepts.
    if (easy) {
        curl_easy_cleanup(easy);
    }
    curl_slist_free_all(headers);
}

void WebTransfer::openTransport(const WebTimeouts& timeouts) {
    handle = std::make_unique<TransportHandle>();
    CURL* easy = handle->easy = curl_easy_init();
    if (!easy) {
        failLocally(Failure::Network, "cannot make a request handle");
        return;
    }
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, handle->errorBuffer);
    // Time-outs must not be signalled: the main loop may run on any thread of the process.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects need their own limit, or a server's answer could lead to another protocol.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 32L);
    // The option calls are variadic and read a long, so the cast is required.
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeouts.connect.count()));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeouts.whole.count()));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &receiveFromCurl);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    if (method == "POST") {
        handle->headers =
            curl_slist_append(handle->headers, "Content-Type: application/x-www-form-urlencoded");
        // An empty "Expect:" stops libcurl from waiting for "100 Continue" before the body.
        handle->headers = curl_slist_append(handle->headers, "Expect:");
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, handle->headers);
        // libcurl does not copy the body, so formBody must not change while the request runs. The
        // explicit size means the body is not measured as a C string.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(formBody.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, formBody.data());
    }
}

} // namespace engine
