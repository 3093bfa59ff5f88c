#pragma once

#include "engine/net/CurlLibrary.h"
#include "engine/net/WebTransfer.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// What a job asks for, copied from its request on the frame thread.
struct TransferOrder {
    std::uint64_t serial = 0;
    std::string method;
    std::string url;
    ResponseKind kind = ResponseKind::Text;
    std::string formBody;
    WebTimeouts timeouts;
    // A download goes to `partial`, already open, and is renamed to `target` once complete.
    std::filesystem::path target;
    std::filesystem::path partial;
    std::FILE* file = nullptr;
};

// One request as the network thread runs it: its libcurl handle and what has arrived so far, then
// the answer. Made on the frame thread, it belongs to the network thread from then until it is
// done, and is read on the frame thread again once handed back.
class TransferJob {
public:
    explicit TransferJob(TransferOrder order);
    // Frees the libcurl handle and removes the partial file of a download that did not finish.
    ~TransferJob();
    TransferJob(const TransferJob&) = delete;
    TransferJob& operator=(const TransferJob&) = delete;

    // Makes the libcurl handle; false, with the failure set, when it cannot.
    bool begin(const CurlLibrary& curl);
    CURL* handle() const { return handle_; }
    // After libcurl reports the transfer done: the status, and the answer delivered (a download
    // moved to its name, an image or a clip decoded) or the failure.
    void finish(CURLcode result);
    // Ends it without an answer.
    void abandon(std::string why);
    // What it asks for: a transport other than libcurl (the browser's fetch) sends it from here.
    const TransferOrder& order() const { return order_; }
    // That transport's answer, whole: its status and body, or why none came.
    void finish(long status, std::string_view answer, std::optional<std::string> networkError);

    std::uint64_t serial() const { return order_.serial; }
    long responseCode = 0;
    WebTransfer::Failure failure = WebTransfer::Failure::None;
    std::string error;
    std::string body;
    std::shared_ptr<Texture> texture;
    std::shared_ptr<AudioClip> clip;

private:
    static std::size_t receive(char* data, std::size_t size, std::size_t count, void* self);
    // Adds a piece of the answer to the body or the download; false on a file error.
    bool keep(const char* data, std::size_t size);
    void setOptions();
    // The status and the body are in: the answer delivered, or the failure set.
    void conclude(std::optional<std::string> networkError);
    void deliver();
    void completeFile();
    void decode();
    void release();

    TransferOrder order_;
    const CurlLibrary* curl_ = nullptr;
    CURL* handle_ = nullptr;
    curl_slist* headers_ = nullptr;
    char errorBuffer_[CURL_ERROR_SIZE] = {};
    std::string fileError_;
};

} // namespace engine
