#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/net/WebRequest.h"

#include <cstdint>
#include <cstdio>
#include <curl/curl.h>
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class Texture;

// What a request does with the answer's body.
enum class ResponseKind { Text, File, Texture, Audio };

// The state of one request: its libcurl handle while it runs, its answer once it is done.
// Shared by the handles the game holds and by the request system while it runs.
struct WebTransfer {
    enum class Failure { None, Network, Http, Data };

    WebTransfer(std::uint64_t serial, std::string method, std::string url, ResponseKind kind);
    ~WebTransfer();
    WebTransfer(const WebTransfer&) = delete;
    WebTransfer& operator=(const WebTransfer&) = delete;

    // Makes the libcurl handle; on a problem the transfer is done at once, failed locally.
    void prepare(const WebTimeouts& timeouts);
    void failLocally(Failure kind, std::string why);
    // After libcurl reports the transfer done.
    void finish(CURLcode result);

    const std::uint64_t serial;
    const std::string method;
    const std::string url;
    const ResponseKind kind;
    std::string formBody;
    std::filesystem::path target;
    AudioType audioType = AudioType::WAV;

    CURL* handle = nullptr;
    bool done = false;
    long responseCode = 0;
    Failure failure = Failure::None;
    std::string error;
    std::string body;
    std::shared_ptr<Texture> texture;
    std::shared_ptr<AudioClip> clip;

private:
    static std::size_t appendToBody(char* data, std::size_t size, std::size_t count, void* self);
    static std::size_t appendToFile(char* data, std::size_t size, std::size_t count, void* self);
    bool openPartialFile();
    void setOptions(const WebTimeouts& timeouts);
    void deliver();
    void completeFile();
    void decode();
    void release();

    curl_slist* headers_ = nullptr;
    char errorBuffer_[CURL_ERROR_SIZE] = {};
    std::filesystem::path partial_;
    std::FILE* file_ = nullptr;
    std::string fileError_;
};

} // namespace engine
