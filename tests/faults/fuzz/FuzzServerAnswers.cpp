// Any bytes as a server's whole answer (status line, headers and body), sent by a raw loopback
// server to the game's analytics call and to texture, sound and file downloads: nothing crashes,
// every request ends, and only an answer without an error reaches a callback. Answers that name
// a Location are skipped: a redirect must never lead a request off this machine.
#include "engine/Runtime.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebRequestSystem.h"
#include "engine/platform/AnalyticsSettings.h"
#include "engine/scene/SceneCatalog.h"
#include "engine/scene/SceneSystem.h"
#include "telemetry/HTTP.h"

#include "../RawServer.h"


#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace {

// Answers every connection with the same bytes, then closes it.
class SameAnswerServer {
public:
    void answerWith(std::string bytes) {
        std::lock_guard lock(mutex_);
        answer_ = std::move(bytes);
    }
    std::string url(const char* path) const { return server_.url(path); }
    std::string base() const { return server_.base(); }

private:
    std::string answer() {
        std::lock_guard lock(mutex_);
        return answer_;
    }

    std::mutex mutex_;
    std::string answer_;
    faults::RawServer server_{[this](int connection, const std::string&) {
        faults::RawServer::answerAndClose(connection, answer());
    }};
};

struct Harness {
    Harness() {
        engine::RuntimeOptions options;
        runtime = std::make_unique<engine::Runtime>(std::move(options));
        runtime->catalog().add("Loading", [] {});
        runtime->scenes().load("Loading");
        engine::AnalyticsSettings::configure(server.base());
        engine::WebRequest::setTimeouts({.connect = std::chrono::milliseconds(500),
                                         .whole = std::chrono::milliseconds(1000)});
        runtime->step(1.0 / 60.0);
    }
    SameAnswerServer server;
    std::unique_ptr<engine::Runtime> runtime;
};

bool namesALocation(const std::uint8_t* data, std::size_t size) {
    static constexpr std::string_view Word = "location";
    auto found = std::search(data, data + size, Word.begin(), Word.end(), [](std::uint8_t a, char b) {
        return std::tolower(a) == b;
    });
    return found != data + size;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (namesALocation(data, size)) {
        return -1;
    }
    // Never destroyed: the runtime's objects must not outlive the statics they use at exit.
    static Harness& harness = *new Harness;
    harness.server.answerWith(std::string(reinterpret_cast<const char*>(data), size));
    HTTP::Instance()->sendMDot("fuzz", 1007, "firstUseCard", [](const engine::WebRequest& request, const nlohmann::json&) {
        if (request.failed() || request.responseCode() >= 400) {
            std::abort();
        }
    });
    std::vector<engine::WebRequest> requests{
        engine::WebRequest::get(harness.server.url("/text")),
        engine::WebRequest::getTexture(harness.server.url("/image.png")),
        engine::WebRequest::getAudioClip(harness.server.url("/beep.wav"), engine::AudioType::WAV)};
    engine::WebRequestSystem& system = harness.runtime->service<engine::WebRequestSystem>();
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    do {
        harness.runtime->step(1.0 / 60.0);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    } while (system.runningCount() > 0 && std::chrono::steady_clock::now() < deadline);
    harness.runtime->step(1.0 / 60.0);
    for (const engine::WebRequest& request : requests) {
        bool consistent = request.isDone() && (!request.isHttpError() || request.responseCode() >= 400);
        if (!consistent) {
            std::abort();
        }
    }
    return 0;
}
