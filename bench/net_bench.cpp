// Fifty web requests in flight against a loopback server that holds every answer for two
// seconds, polled once per 60 fps frame as the main loop does. Prints the longest single poll
// while all fifty are held, the longest of the frames that open connections and of those in which
// answers land, and the median of all polls; and the longest time a frame took to start its five
// requests. The goal is that every poll, and every frame's starts, take under 1 ms: the exit code
// is 1 when one took longer or when a request was not answered.
//
// The requests start five a frame: cpp-httplib listens with a backlog of 5, so fifty connects in
// the same instant would see most of their handshakes dropped and retried by the kernel, which
// measures the server, not the client.
#include "engine/Runtime.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebRequestSystem.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <httplib.h>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr std::size_t Requests = 50;
constexpr std::size_t StartedPerFrame = 5;
constexpr auto HoldAnswer = std::chrono::seconds(2);
constexpr auto FrameTime = std::chrono::microseconds(16'667);
// A connection is set up over the poll after the one that opened it.
constexpr std::size_t SettlingFrames = 2;
constexpr double GoalMs = 1.0;

// A server with a worker per request, so all fifty are held at once rather than queued.
class SlowServer {
public:
    SlowServer() {
        server_.new_task_queue = [] { return new httplib::ThreadPool(Requests + 4); };
        server_.set_keep_alive_max_count(1);
        server_.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
            std::this_thread::sleep_for(HoldAnswer);
            res.set_content(R"({"ok":true})", "application/json");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    ~SlowServer() {
        server_.stop();
        thread_.join();
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/slow"; }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
};

struct Figures {
    std::vector<double> all;
    double held = 0.0;
    double opening = 0.0;
    double landing = 0.0;
    double starting = 0.0; // the requests started in one frame, together
};

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

Figures pollUntilAllAnswered(engine::WebRequestSystem& system, const std::string& url,
                             std::vector<engine::WebRequest>& requests) {
    Figures figures;
    std::size_t lastOpeningFrame = 0;
    Clock::time_point nextFrame = Clock::now();
    for (std::size_t frame = 1; requests.size() < Requests || system.runningCount() > 0; ++frame) {
        Clock::time_point starts = Clock::now();
        for (std::size_t i = 0; i < StartedPerFrame && requests.size() < Requests; ++i) {
            requests.push_back(engine::WebRequest::get(url));
            lastOpeningFrame = frame;
        }
        figures.starting = std::max(figures.starting, Milliseconds(Clock::now() - starts).count());
        std::size_t before = system.runningCount();
        Clock::time_point start = Clock::now();
        system.poll();
        double poll = Milliseconds(Clock::now() - start).count();
        figures.all.push_back(poll);
        double& kind = system.runningCount() < before               ? figures.landing
                       : frame <= lastOpeningFrame + SettlingFrames ? figures.opening
                                                                    : figures.held;
        kind = std::max(kind, poll);
        nextFrame += FrameTime;
        std::this_thread::sleep_until(nextFrame);
    }
    return figures;
}

} // namespace

int main() {
    SlowServer server;
    engine::Runtime runtime;
    std::vector<engine::WebRequest> requests;
    Figures figures =
        pollUntilAllAnswered(runtime.service<engine::WebRequestSystem>(), server.url(), requests);
    auto answered = std::count_if(requests.begin(), requests.end(),
                                  [](const auto& r) { return !r.failed() && r.responseCode() == 200; });

    std::printf("requests:                     %zu, answers held %lld s, %td answered 200\n", Requests,
                static_cast<long long>(HoldAnswer.count()), answered);
    std::printf("frames polled:                %zu\n", figures.all.size());
    std::printf("median poll:                  %.3f ms\n", median(figures.all));
    bool allUnderGoal = true;
    auto longest = [&](const char* what, double poll) {
        bool under = poll < GoalMs;
        allUnderGoal = allUnderGoal && under;
        std::printf("longest poll, %-15s %.3f ms (goal < %.0f ms) %s\n", what, poll, GoalMs, under ? "ok" : "OVER GOAL");
    };
    longest("all 50 held:", figures.held);
    longest("opening:", figures.opening);
    longest("answers land:", figures.landing);
    longest("starting five:", figures.starting);
    return allUnderGoal && answered == static_cast<std::ptrdiff_t>(Requests) ? 0 : 1;
}
