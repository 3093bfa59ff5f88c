#pragma once

#include "../RawServer.h"

#include <memory>
#include <mutex>
#include <random>
#include <vector>

namespace faults {

// How the analytics server misbehaves.
enum class Fault { Hang, Reset, Error500, Garbage, Absent, Healthy };

inline const char* nameOf(Fault fault) {
    switch (fault) {
    case Fault::Hang: return "hangs";
    case Fault::Reset: return "resets";
    case Fault::Error500: return "answers 500";
    case Fault::Garbage: return "answers garbage";
    case Fault::Absent: return "is absent";
    case Fault::Healthy: return "answers 200";
    }
    return "?";
}

// An analytics server on a free loopback port that treats every connection the way its fault
// says; for Absent the port is free and nothing listens. Counts the requests it took in and
// keeps the milestone names they carried.
class FaultServer {
public:
    explicit FaultServer(Fault fault) : fault_(fault) {
        if (fault == Fault::Absent) {
            int free = boundLoopbackSocket(absentPort_);
            ::close(free);
            return;
        }
        server_ = std::make_unique<RawServer>([this](int connection, const std::string& request) {
            ++requests_;
            record(request);
            answer(connection);
        });
    }
    ~FaultServer() {
        server_.reset();
        for (int connection : held_) {
            ::close(connection);
        }
    }
    FaultServer(const FaultServer&) = delete;
    FaultServer& operator=(const FaultServer&) = delete;

    std::string base() const {
        return server_ ? server_->base() : "http://127.0.0.1:" + std::to_string(absentPort_);
    }
    int requests() const { return requests_; }
    // The dot_str of every milestone request that arrived, in order.
    std::vector<std::string> milestones() const {
        std::lock_guard lock(mutex_);
        return milestones_;
    }

private:
    void answer(int connection) {
        switch (fault_) {
        case Fault::Hang:
            held_.push_back(connection);
            return;
        case Fault::Reset: {
            linger abort{1, 0};
            ::setsockopt(connection, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
            ::close(connection);
            return;
        }
        case Fault::Error500:
            RawServer::answerAndClose(connection, "HTTP/1.1 500 Internal Server Error\r\nContent-Length: 5\r\n"
                                                  "Connection: close\r\n\r\nfault");
            return;
        case Fault::Garbage: {
            std::string garbage;
            for (int i = 0; i < 512; ++i) {
                garbage += static_cast<char>(random_());
            }
            RawServer::answerAndClose(connection, garbage);
            return;
        }
        case Fault::Healthy:
            RawServer::answerAndClose(connection, "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n"
                                                  "Content-Length: 2\r\nConnection: close\r\n\r\n{}");
            return;
        case Fault::Absent: // nothing listens
            return;
        }
    }

    void record(const std::string& request) {
        std::size_t at = request.find("dot_str=");
        if (at == std::string::npos) {
            return;
        }
        std::size_t end = request.find_first_of(" &", at);
        std::lock_guard lock(mutex_);
        milestones_.push_back(request.substr(at + 8, end - at - 8));
    }

    Fault fault_;
    int absentPort_ = 0;
    std::mt19937 random_{16};
    std::atomic<int> requests_{0};
    std::vector<int> held_;
    mutable std::mutex mutex_;
    std::vector<std::string> milestones_;
    // Last: its thread calls the members above until it is gone.
    std::unique_ptr<RawServer> server_;
};

} // namespace faults
