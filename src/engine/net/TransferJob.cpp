/*
 * Carries one web request from its order to an answer or a failure. With libcurl, begin makes and
 * configures the handle, receive passes arriving bytes to keep, and finish takes the result;
 * another transport skips begin and hands its whole answer to the second finish. Both meet in
 * conclude, which picks the failure kind or delivers the body as text, file, image or clip. Every
 * ending goes through release, which frees the handle and removes an unfinished download.
 */
#include "engine/net/TransferJob.h"

#include "engine/render/Texture.h"

#include <cerrno>
#include <cstring>
#include <span>
#include <system_error>
#include <utility>

namespace engine {
namespace {

std::span<const std::uint8_t> bytesOf(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

} // namespace

TransferJob::TransferJob(TransferOrder order) : order_(std::move(order)) {}

TransferJob::~TransferJob() {
    release();
}

bool TransferJob::begin(const CurlLibrary& curl) {
    // Only the address is kept, so the library table must outlive the job; release needs it to
    // free the handle.
    curl_ = &curl;
    handle_ = curl.easyInit();
    if (!handle_) {
        abandon("cannot make a request handle");
        return false;
    }
    setOptions();
    return true;
}

void TransferJob::setOptions() {
    const CurlLibrary& curl = *curl_;
    curl.easySetopt(handle_, CURLOPT_URL, order_.url.c_str());
    // libcurl keeps this address, as it does for the write callback, so the job must stay where it
    // is while the handle lives.
    curl.easySetopt(handle_, CURLOPT_PRIVATE, this);
    curl.easySetopt(handle_, CURLOPT_ERRORBUFFER, errorBuffer_);
    // Time-outs must not be signalled: they run on the network thread.
    curl.easySetopt(handle_, CURLOPT_NOSIGNAL, 1L);
    curl.easySetopt(handle_, CURLOPT_PROTOCOLS_STR, "http,https");
    curl.easySetopt(handle_, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl.easySetopt(handle_, CURLOPT_FOLLOWLOCATION, 1L);
    curl.easySetopt(handle_, CURLOPT_MAXREDIRS, 32L);
    curl.easySetopt(handle_, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(order_.timeouts.connect.count()));
    curl.easySetopt(handle_, CURLOPT_TIMEOUT_MS, static_cast<long>(order_.timeouts.whole.count()));
    curl.easySetopt(handle_, CURLOPT_WRITEFUNCTION, &receive);
    curl.easySetopt(handle_, CURLOPT_WRITEDATA, this);
    if (order_.method == "POST") {
        headers_ = curl.slistAppend(headers_, "Content-Type: application/x-www-form-urlencoded");
        // An empty "Expect:" stops libcurl from waiting for "100 Continue" before the body.
        headers_ = curl.slistAppend(headers_, "Expect:");
        curl.easySetopt(handle_, CURLOPT_HTTPHEADER, headers_);
        // libcurl does not copy the data given as POSTFIELDS: formBody must stay unchanged until
        // the transfer ends. The explicit size lets the body contain zero bytes.
        curl.easySetopt(handle_, CURLOPT_POSTFIELDSIZE, static_cast<long>(order_.formBody.size()));
        curl.easySetopt(handle_, CURLOPT_POSTFIELDS, order_.formBody.data());
    }
}

std::size_t TransferJob::receive(char* data, std::size_t size, std::size_t count, void* self) {
    // Returning fewer bytes than were offered makes libcurl stop the transfer with a write error.
    return static_cast<TransferJob*>(self)->keep(data, size * count) ? size * count : 0;
}

bool TransferJob::keep(const char* data, std::size_t size) {
    if (order_.kind != ResponseKind::File) {
        body.append(data, size);
        return true;
    }
    if (std::fwrite(data, 1, size, order_.file) != size) {
        // The reason is kept apart from libcurl's own error, so conclude can tell a disk problem
        // from a network one.
        fileError_ = "cannot write " + order_.partial.string() + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

void TransferJob::abandon(std::string why) {
    failure = WebTransfer::Failure::Network;
    error = std::move(why);
    release();
}

void TransferJob::finish(CURLcode result) {
    // Must be read before conclude, which frees the handle.
    curl_->easyGetinfo(handle_, CURLINFO_RESPONSE_CODE, &responseCode);
    std::optional<std::string> networkError;
    if (result != CURLE_OK) {
        // The buffer holds the more specific message but may be empty, in which case the general
        // text for the code is used.
        networkError = errorBuffer_[0] ? errorBuffer_ : curl_->easyStrerror(result);
    }
    conclude(std::move(networkError));
}

void TransferJob::finish(long status, std::string_view answer, std::optional<std::string> networkError) {
    responseCode = status;
    // The whole body goes through the same path as libcurl's pieces, so a download is written to
    // its partial file here too.
    if (!networkError && !keep(answer.data(), answer.size())) {
        networkError = fileError_;
    }
    conclude(std::move(networkError));
}

void TransferJob::conclude(std::optional<std::string> networkError) {
    if (networkError) {
        // A failed file write also reaches here as a transfer error. A recorded file error
        // therefore takes precedence and is reported as Data, not Network.
        bool local = !fileError_.empty();
        failure = local ? WebTransfer::Failure::Data : WebTransfer::Failure::Network;
        error = local ? fileError_ : std::move(*networkError);
    } else if (responseCode >= 400) {
        // libcurl counts a 404 as a completed transfer, so the status is checked here. The answer
        // stays in `body` for text, while for a download release deletes the partial file holding
        // the error page.
        failure = WebTransfer::Failure::Http;
        error = "HTTP status " + std::to_string(responseCode);
    } else {
        deliver();
    }
    release();
}

void TransferJob::deliver() {
    if (order_.kind == ResponseKind::File) {
        completeFile();
    } else if (order_.kind != ResponseKind::Text) {
        decode();
    }
}

void TransferJob::completeFile() {
    // The job gives up the file before closing it, so release cannot close it a second time even
    // if fclose fails.
    std::FILE* file = std::exchange(order_.file, nullptr);
    // Closing flushes buffered data, so a full disk may show up only now. The file must be closed
    // before it is renamed.
    if (std::fclose(file) != 0) {
        failure = WebTransfer::Failure::Data;
        error = "cannot write " + order_.partial.string() + ": " + std::strerror(errno);
        return;
    }
    std::error_code renameError;
    std::filesystem::rename(order_.partial, order_.target, renameError);
    if (renameError) {
        failure = WebTransfer::Failure::Data;
        error = "cannot move the download to " + order_.target.string() + ": " + renameError.message();
        return;
    }
    // With the path cleared, release has nothing left to remove. The failure returns above leave
    // it set, so the partial file is deleted.
    order_.partial.clear();
}

void TransferJob::decode() {
    std::string problem;
    if (order_.kind == ResponseKind::Texture) {
        texture = decodeImage(bytesOf(body), order_.url, &problem);
    } else {
        clip = decodeWav(bytesOf(body), order_.url, &problem);
    }
    // Only one decoder has run, so both pointers being null means that it failed.
    if (!texture && !clip) {
        failure = WebTransfer::Failure::Data;
        error = "cannot decode the answer from " + order_.url + ": " + problem;
    }
}

// Frees the libcurl handle and removes what is left of an unfinished download.
void TransferJob::release() {
    // Each resource is cleared once freed, so the destructor can call this again after conclude or
    // abandon. The handle goes before the header list it refers to.
    if (handle_) {
        curl_->easyCleanup(handle_);
        handle_ = nullptr;
    }
    if (headers_) {
        curl_->slistFreeAll(headers_);
        headers_ = nullptr;
    }
    if (order_.file) {
        std::fclose(order_.file);
        order_.file = nullptr;
    }
    if (!order_.partial.empty()) {
        std::error_code ignored;
        std::filesystem::remove(order_.partial, ignored);
        order_.partial.clear();
    }
}

} // namespace engine
