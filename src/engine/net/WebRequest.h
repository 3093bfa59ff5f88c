#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/net/UrlEncoding.h"
#include "engine/time/RoutineTask.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Texture;
struct WebTransfer;

// Limits that keep a hung request from living forever. They apply to requests started after
// they are set, and must be positive: libcurl reads 0 as no limit.
struct WebTimeouts {
    // From the start until the connection to the server stands.
    std::chrono::milliseconds connect{10'000};
    // From the start until the last byte of the answer.
    std::chrono::milliseconds whole{30'000};
};

// One web request on the runtime's request system, started at once and advanced once per frame
// by the main loop, which it never blocks. A copy is another handle to the same request; the
// request runs to its end even when no handle is left.
//
// Inside a routine, `WebRequest done = co_await request;` waits until it completes (at least
// until the next frame, even for a request that failed at once) and resumes in the frame that
// completes it.
//
// A completed request has failed when one of three flags is set: a network error (no answer:
// refused, timed out, a URL that is not http or https), an HTTP error (status 400 or above; the
// body is still there) or a data error (the answer arrived but could not be decoded or stored).
// `error()` then says what went wrong.
class WebRequest {
public:
    static WebRequest get(std::string url);
    // The fields are sent URL-encoded in the order given, without waiting for "100-continue".
    static WebRequest postForm(std::string url, std::vector<FormField> fields);
    // The answer is written under a temporary name beside `file` and renamed once it is
    // complete: a failed download leaves no file, and an earlier file at `file` untouched.
    static WebRequest downloadFile(std::string url, std::filesystem::path file);
    // A PNG (or another image stb_image reads) decoded into a texture.
    static WebRequest getTexture(std::string url);
    // A WAV file (8- or 16-bit PCM) decoded into a clip; `Unknown` is read as WAV. Other
    // encodings fail at once with a data error, and nothing is sent.
    static WebRequest getAudioClip(std::string url, AudioType type);
    // Asset bundles are not supported: the request fails at once with a data error, and
    // nothing is sent.
    static WebRequest getAssetBundle(std::string url);

    static void setTimeouts(WebTimeouts timeouts);
    static WebTimeouts timeouts();

    bool isDone() const;
    const std::string& method() const;
    const std::string& url() const;
    // The HTTP status of the answer; 0 when none arrived.
    long responseCode() const;
    // The answer's body; empty for a download to a file.
    const std::string& text() const;
    bool isNetworkError() const;
    bool isHttpError() const;
    bool isDataError() const;
    bool failed() const { return isNetworkError() || isHttpError() || isDataError(); }
    const std::string& error() const;
    // Set once a texture or clip request has succeeded.
    std::shared_ptr<Texture> texture() const;
    std::shared_ptr<AudioClip> audioClip() const;

    static constexpr bool IsRoutineWait = true;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const;
    WebRequest await_resume() const { return *this; }

private:
    explicit WebRequest(std::shared_ptr<WebTransfer> transfer) : transfer_(std::move(transfer)) {}
    static WebRequest start(std::shared_ptr<WebTransfer> transfer);

    std::shared_ptr<WebTransfer> transfer_;
};

} // namespace engine
