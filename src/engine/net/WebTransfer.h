#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/net/WebRequest.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class Texture;
class TransferJob;

// What a request does with the answer's body.
enum class ResponseKind { Text, File, Texture, Audio };

// The state of one request as the game sees it, on the frame thread: what was asked for, and the
// answer once it is done. Shared by the handles the game holds and by the request system while
// it runs; the network thread works on a TransferJob of its own and never touches this.
struct WebTransfer {
    enum class Failure { None, Network, Http, Data };

    WebTransfer(std::uint64_t serial, std::string method, std::string url, ResponseKind kind);
    WebTransfer(const WebTransfer&) = delete;
    WebTransfer& operator=(const WebTransfer&) = delete;

    // The job the network thread runs; nothing when the request failed here already (a URL that
    // is not to be sent, a download file that cannot be written), and is done.
    std::unique_ptr<TransferJob> prepare(const WebTimeouts& timeouts);
    void failLocally(Failure kind, std::string why);
    // Takes the answer of the job that ran it.
    void complete(TransferJob& job);

    const std::uint64_t serial;
    const std::string method;
    const std::string url;
    const ResponseKind kind;
    std::string formBody;
    std::filesystem::path target;
    AudioType audioType = AudioType::WAV;

    bool done = false;
    long responseCode = 0;
    Failure failure = Failure::None;
    std::string error;
    std::string body;
    std::shared_ptr<Texture> texture;
    std::shared_ptr<AudioClip> clip;
};

} // namespace engine
