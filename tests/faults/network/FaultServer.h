#pragma once

#include <arpa/inet.h>
#include <atomic>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <random>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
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

// A server on a free loopback port that treats every connection the way its fault says; for
// Absent the port is free and nothing listens. Counts the requests it took in.
class FaultServer {
public:
    explicit FaultServer(Fault fault) : fault_(fault) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), length);
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        if (fault == Fault::Absent) {
            ::close(listener_);
            listener_ = -1;
            return;
        }
        ::listen(listener_, 64);
        thread_ = std::thread([this] { serve(); });
    }
    ~FaultServer() {
        stop_ = true;
        if (thread_.joinable()) {
            thread_.join();
        }
        for (int connection : held_) {
            ::close(connection);
        }
        if (listener_ >= 0) {
            ::close(listener_);
        }
    }
    FaultServer(const FaultServer&) = delete;
    FaultServer& operator=(const FaultServer&) = delete;

    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }
    int requests() const { return requests_; }
    // The dot_str of every milestone request that arrived, in order.
    std::vector<std::string> milestones() const {
        std::lock_guard lock(mutex_);
        return milestones_;
    }

private:
    void serve() {
        std::mt19937 random(static_cast<unsigned>(port_));
        while (!stop_) {
            pollfd ready{listener_, POLLIN, 0};
            if (::poll(&ready, 1, 20) <= 0) {
                continue;
            }
            int connection = ::accept(listener_, nullptr, nullptr);
            if (connection < 0) {
                continue;
            }
            ++requests_;
            record(readRequest(connection));
            answer(connection, random);
        }
    }

    void answer(int connection, std::mt19937& random) {
        std::string reply;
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
            reply = "HTTP/1.1 500 Internal Server Error\r\nContent-Length: 5\r\nConnection: close\r\n\r\nfault";
            break;
        case Fault::Garbage:
            for (int i = 0; i < 512; ++i) {
                reply += static_cast<char>(random());
            }
            break;
        case Fault::Healthy:
            reply = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 2\r\nConnection: close\r\n\r\n{}";
            break;
        case Fault::Absent:
            break;
        }
        ::send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
        ::shutdown(connection, SHUT_RDWR);
        ::close(connection);
    }

    static std::string readRequest(int connection) {
        std::string request;
        char buffer[4096];
        while (request.find("\r\n\r\n") == std::string::npos) {
            pollfd ready{connection, POLLIN, 0};
            if (::poll(&ready, 1, 500) <= 0) {
                break;
            }
            ssize_t n = ::recv(connection, buffer, sizeof buffer, 0);
            if (n <= 0) {
                break;
            }
            request.append(buffer, static_cast<std::size_t>(n));
        }
        return request;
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
    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    std::vector<int> held_;
    mutable std::mutex mutex_;
    std::vector<std::string> milestones_;
};

} // namespace faults
