#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/net/WebRequest.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class Texture;
struct TransportHandle;

// What a request does with the answer's body.
enum class ResponseKind { Text, File, Texture, Audio };

// The state of one request: its transport's handle while it runs (libcurl natively, the
// browser's fetch in the web build), its answer once it is done. Shared by the handles the game
// holds and by the request system while it runs.
struct WebTransfer {
    enum class Failure { None, Network, Http, Data };

    WebTransfer(std::uint64_t serial, std::string method, std::string url, ResponseKind kind);
    ~WebTransfer();
    WebTransfer(const WebTransfer&) = delete;
    WebTransfer& operator=(const WebTransfer&) = delete;

    // Makes the transport's handle; on a problem the transfer is done at once, failed locally.
    void prepare(const WebTimeouts& timeouts);
    void failLocally(Failure kind, std::string why);
    // Once the transport is done: the status, and why no answer came (none when one did).
    void finish(long status, std::optional<std::string> networkError);
    // Takes the next piece of the answer's body; false once it cannot be kept (a file error).
    bool receive(const char* data, std::size_t size);

    const std::uint64_t serial;
    const std::string method;
    const std::string url;
    const ResponseKind kind;
    std::string formBody;
    std::filesystem::path target;
    AudioType audioType = AudioType::WAV;

    // The transport's own state while the request runs (TransportHandle.h).
    std::unique_ptr<TransportHandle> handle;
    bool done = false;
    long responseCode = 0;
    Failure failure = Failure::None;
    std::string error;
    std::string body;
    std::shared_ptr<Texture> texture;
    std::shared_ptr<AudioClip> clip;

private:
    bool openPartialFile();
    // Transport-specific: makes the handle, or fails the transfer locally.
    void openTransport(const WebTimeouts& timeouts);
    void deliver();
    void completeFile();
    void decode();
    void release();

    std::filesystem::path partial_;
    std::FILE* file_ = nullptr;
    std::string fileError_;
};

} // namespace engine
