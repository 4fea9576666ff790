#pragma once
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace huefall::test {

// A hostile server on 127.0.0.1: it takes each connection and sends `answer` one byte at a time,
// a byte every `interval`, so that no read ever waits long and the answer never ends in time.
class TrickleServer {
public:
    TrickleServer(std::string answer, std::chrono::milliseconds interval);
    ~TrickleServer();
    TrickleServer(const TrickleServer&) = delete;
    TrickleServer& operator=(const TrickleServer&) = delete;

    std::string Url(const std::string& path = "/json") const;

private:
    void Accept();
    void Trickle(int connection);

    std::string answer_;
    std::chrono::milliseconds interval_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::vector<std::thread> connections_;
    std::thread acceptor_;
};

}  // namespace huefall::test
