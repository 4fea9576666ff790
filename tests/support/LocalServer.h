#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

namespace httplib {
class Server;
}

namespace huefall::test {

// A real HTTP server on 127.0.0.1 for the tests of what the game fetches and sends. GET answers
// the configured body (or holds the request unanswered until the server stops): remote settings,
// the location lookup; POST is an analytics collector that keeps every event of the batches it
// accepts, or answers 503 while it is refusing.
class LocalServer {
public:
    struct Get {
        std::string body;
        bool never = false;  // hold the request, answer nothing
        std::string contentType = "application/json";
    };

    LocalServer();
    // Port 0 takes a free one.
    LocalServer(Get get, int port);
    ~LocalServer();

    int Port() const { return port_; }
    std::string Url(const std::string& path = "/config") const;
    // A free port where nothing listens (yet), and an address there.
    static int FreePort();
    static std::string RefusingUrl() { return "http://127.0.0.1:" + std::to_string(FreePort()) + "/json"; }

    void SetAccepting(bool accepting) { accepting_ = accepting; }
    void SetHolding(bool holding);
    // The collector's answer body (normally "{}").
    void SetAnswer(std::string body);
    // The events received so far, each {"service", "id", "name", "parameters", "time"}.
    std::vector<nlohmann::json> Events() const;
    std::vector<std::string> Names(const std::string& service) const;
    std::size_t Posts() const;
    // Waits until at least `count` events arrived; true when they did.
    bool WaitForEvents(std::size_t count, std::chrono::milliseconds limit) const;
    bool WaitForPosts(std::size_t count, std::chrono::milliseconds limit) const;

private:
    Get get_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    std::atomic<bool> accepting_{true};
    bool holding_ = false;  // under mutex_
    std::string answer_ = "{}";
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::vector<nlohmann::json> events_;
    std::size_t posts_ = 0;
    bool stopping_ = false;
};

}  // namespace huefall::test
