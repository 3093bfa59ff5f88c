#pragma once

#include <arpa/inet.h>
#include <atomic>
#include <cstdlib>
#include <functional>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace faults {

// A TCP socket bound to a free loopback port, not yet listening.
inline int boundLoopbackSocket(int& port) {
    int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (socket < 0 || ::bind(socket, reinterpret_cast<sockaddr*>(&address), length) != 0) {
        std::abort();
    }
    ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    return socket;
}

// A server on a free loopback port that speaks raw bytes: for each connection it reads the
// request's head and hands the connection to the handler, which answers and closes it (or keeps
// it, to hang). Serves on a thread of its own until destroyed.
class RawServer {
public:
    using Handler = std::function<void(int connection, const std::string& request)>;

    explicit RawServer(Handler handler) : handler_(std::move(handler)) {
        listener_ = boundLoopbackSocket(port_);
        ::listen(listener_, 64);
        thread_ = std::thread([this] { serve(); });
    }
    ~RawServer() {
        stop_ = true;
        thread_.join();
        ::close(listener_);
    }
    RawServer(const RawServer&) = delete;
    RawServer& operator=(const RawServer&) = delete;

    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }
    std::string url(const char* path) const { return base() + path; }

    // Sends all of `bytes` as far as the peer takes them, then closes the connection.
    static void answerAndClose(int connection, const std::string& bytes) {
        for (std::size_t sent = 0; sent < bytes.size();) {
            ssize_t n = ::send(connection, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) {
                break;
            }
            sent += static_cast<std::size_t>(n);
        }
        ::shutdown(connection, SHUT_RDWR);
        ::close(connection);
    }

private:
    void serve() {
        while (!stop_) {
            pollfd ready{listener_, POLLIN, 0};
            if (::poll(&ready, 1, 20) <= 0) {
                continue;
            }
            if (int connection = ::accept(listener_, nullptr, nullptr); connection >= 0) {
                handler_(connection, readRequest(connection));
            }
        }
    }

    // Until the blank line that ends the request's head, or half a second without bytes.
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

    Handler handler_;
    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
    std::atomic<bool> stop_{false};
};

} // namespace faults
