/*
 * Gives game code a handle for sending web requests and reading their results. Each factory has
 * the request system make a transfer, adds what that kind of request needs, and passes it to
 * start; the WebRequest then shares that transfer. Accessors read the transfer's current state
 * directly, so results are meaningful once isDone is true. A routine can await the request, which
 * suspends it until the transfer is marked done.
 */
#include "engine/net/WebRequest.h"

#include "engine/Runtime.h"
#include "engine/net/WebRequestSystem.h"
#include "engine/time/Routine.h"

namespace engine {
namespace {

// Looked up on each call, so a request goes to the system of the runtime that is current at that
// moment.
WebRequestSystem& requests() {
    return Runtime::current().service<WebRequestSystem>();
}

const char* encodingName(AudioType type) {
    switch (type) {
    case AudioType::OGGVORBIS:
        return "OGGVORBIS";
    case AudioType::MPEG:
        return "MPEG";
    default:
        return "WAV";
    }
}

} // namespace

WebRequest WebRequest::start(std::shared_ptr<WebTransfer> transfer) {
    // The pointer is passed on first and moved into the handle afterwards; the other order would
    // hand the system a null transfer.
    requests().start(transfer);
    return WebRequest(std::move(transfer));
}

WebRequest WebRequest::get(std::string url) {
    return start(requests().make("GET", std::move(url), ResponseKind::Text));
}

WebRequest WebRequest::postForm(std::string url, std::vector<FormField> fields) {
    std::shared_ptr<WebTransfer> transfer = requests().make("POST", std::move(url), ResponseKind::Text);
    // Extra data such as the form body or the download target must be set before start, which
    // hands the transfer to the request system.
    transfer->formBody = encodeForm(fields);
    return start(std::move(transfer));
}

WebRequest WebRequest::downloadFile(std::string url, std::filesystem::path file) {
    std::shared_ptr<WebTransfer> transfer = requests().make("GET", std::move(url), ResponseKind::File);
    transfer->target = std::move(file);
    return start(std::move(transfer));
}

WebRequest WebRequest::getTexture(std::string url) {
    return start(requests().make("GET", std::move(url), ResponseKind::Texture));
}

WebRequest WebRequest::getAudioClip(std::string url, AudioType type) {
    std::shared_ptr<WebTransfer> transfer = requests().make("GET", std::move(url), ResponseKind::Audio);
    // Unknown is let through and treated as WAV, so a clip in another format then fails at
    // decoding.
    if (type != AudioType::WAV && type != AudioType::Unknown) {
        // The failure is recorded before start, so the caller still gets an ordinary request and
        // sees the problem through isDataError and error.
        transfer->failLocally(WebTransfer::Failure::Data,
                              std::string("unsupported audio encoding ") + encodingName(type) +
                                  ": only WAV clips can be decoded; nothing was sent");
    }
    return start(std::move(transfer));
}

WebRequest WebRequest::getAssetBundle(std::string url) {
    std::shared_ptr<WebTransfer> transfer = requests().make("GET", std::move(url), ResponseKind::Text);
    // Fails for every URL, in the same way as an unsupported audio type.
    transfer->failLocally(WebTransfer::Failure::Data, "asset bundles are unsupported; nothing was sent");
    return start(std::move(transfer));
}

void WebRequest::setTimeouts(WebTimeouts timeouts) {
    // The time-outs belong to the request system, so this changes one setting shared by all
    // callers, not that of a single request.
    requests().timeouts = timeouts;
}
WebTimeouts WebRequest::timeouts() {
    return requests().timeouts;
}

bool WebRequest::isDone() const {
    return transfer_->done;
}
const std::string& WebRequest::method() const {
    return transfer_->method;
}
const std::string& WebRequest::url() const {
    return transfer_->url;
}
long WebRequest::responseCode() const {
    return transfer_->responseCode;
}
const std::string& WebRequest::text() const {
    return transfer_->body;
}
bool WebRequest::isNetworkError() const {
    return transfer_->failure == WebTransfer::Failure::Network;
}
bool WebRequest::isHttpError() const {
    return transfer_->failure == WebTransfer::Failure::Http;
}
bool WebRequest::isDataError() const {
    return transfer_->failure == WebTransfer::Failure::Data;
}
const std::string& WebRequest::error() const {
    return transfer_->error;
}
std::shared_ptr<Texture> WebRequest::texture() const {
    return transfer_->texture;
}
std::shared_ptr<AudioClip> WebRequest::audioClip() const {
    return transfer_->clip;
}

void WebRequest::await_suspend(Routine::Handle routine) const {
    // The condition is a plain function with an untyped pointer, and that pointer does not own the
    // transfer. Something, such as this request, must keep the transfer alive until the routine
    // resumes.
    detail::suspendUntil(routine, {[](const void* transfer) { return static_cast<const WebTransfer*>(transfer)->done; },
                                   transfer_.get()});
}

} // namespace engine
