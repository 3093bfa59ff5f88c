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

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

// Answers every connection with the same bytes, then closes it.
class RawServer {
public:
    RawServer() {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(listener_, 16) != 0) {
            std::abort();
        }
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    ~RawServer() {
        stop_ = true;
        thread_.join();
        ::close(listener_);
    }

    void answerWith(std::string bytes) {
        std::lock_guard lock(mutex_);
        answer_ = std::move(bytes);
    }
    std::string url(const char* path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    void serve() {
        while (!stop_) {
            pollfd ready{listener_, POLLIN, 0};
            if (::poll(&ready, 1, 20) <= 0) {
                continue;
            }
            int connection = ::accept(listener_, nullptr, nullptr);
            if (connection < 0) {
                continue;
            }
            readRequest(connection);
            std::string answer;
            {
                std::lock_guard lock(mutex_);
                answer = answer_;
            }
            for (std::size_t sent = 0; sent < answer.size();) {
                ssize_t n = ::send(connection, answer.data() + sent, answer.size() - sent, MSG_NOSIGNAL);
                if (n <= 0) {
                    break;
                }
                sent += static_cast<std::size_t>(n);
            }
            ::shutdown(connection, SHUT_RDWR);
            ::close(connection);
        }
    }

    // Until the blank line that ends the request's headers, or a moment without bytes.
    static void readRequest(int connection) {
        std::string request;
        char buffer[4096];
        while (request.find("\r\n\r\n") == std::string::npos) {
            pollfd ready{connection, POLLIN, 0};
            if (::poll(&ready, 1, 200) <= 0) {
                return;
            }
            ssize_t n = ::recv(connection, buffer, sizeof buffer, 0);
            if (n <= 0) {
                return;
            }
            request.append(buffer, static_cast<std::size_t>(n));
        }
    }

    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::string answer_;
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
    RawServer server;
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
