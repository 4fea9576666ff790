/*
 * Accepts connections on one thread and gives each its own thread that sends the answer byte by
 * byte. Every loop checks stopping_ at short intervals, so the destructor can join the threads
 * without waiting for an answer to finish.
 */
#include "support/TrickleServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace huefall::test {

TrickleServer::TrickleServer(std::string answer, std::chrono::milliseconds interval)
    : answer_(std::move(answer)), interval_(interval) {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The port was left at zero, so the system picks one and getsockname reads it back. Clients
    // can connect as soon as the constructor returns.
    if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 || listen(listener_, 8) != 0 ||
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        throw std::runtime_error("the trickling server cannot listen");
    }
    port_ = ntohs(address.sin_port);
    acceptor_ = std::thread(&TrickleServer::Accept, this);
}

TrickleServer::~TrickleServer() {
    stopping_ = true;
    // The acceptor is joined first because it alone adds to connections_; after that the list can
    // be walked without a lock.
    acceptor_.join();
    for (auto& connection : connections_) connection.join();
    close(listener_);
}

std::string TrickleServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void TrickleServer::Accept() {
    while (!stopping_) {
        pollfd waiting{listener_, POLLIN, 0};
        // The 20 ms limit brings the loop back to stopping_, where a bare accept could block for
        // good.
        if (poll(&waiting, 1, 20) <= 0) continue;
        const int connection = accept(listener_, nullptr, nullptr);
        if (connection >= 0) connections_.emplace_back(&TrickleServer::Trickle, this, connection);
    }
}

void TrickleServer::Trickle(int connection) {
    char request[4096];
    (void)recv(connection, request, sizeof request, MSG_DONTWAIT);
    for (char c : answer_) {
        // MSG_NOSIGNAL turns a client that has hung up into a failed send instead of a SIGPIPE
        // that would end the test process.
        if (stopping_ || send(connection, &c, 1, MSG_NOSIGNAL) != 1) break;
        // Sleeps in 10 ms slices to notice a stop early, which rounds the interval up: 25 ms takes
        // three slices, 30 ms.
        for (auto slept = std::chrono::milliseconds(0); slept < interval_ && !stopping_; slept += std::chrono::milliseconds(10)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    close(connection);
}

}  // namespace huefall::test
