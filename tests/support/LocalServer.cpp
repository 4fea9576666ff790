/*
 * Serves HTTP on a thread of its own, answering GET from a fixed setup and recording the event
 * batches that arrive by POST. Handlers and the test share the counters, events and hold flags
 * under mutex_, and changed_ wakes both held handlers and waiting tests. A test usually sets the
 * mode, lets the game send, waits for a count and then reads the events.
 */
#include "support/LocalServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <httplib.h>

namespace huefall::test {

LocalServer::LocalServer() : LocalServer(Get{}, 0) {}

LocalServer::LocalServer(Get get, int port) : get_(std::move(get)), server_(std::make_unique<httplib::Server>()) {
    server_->Get(".*", [this](const httplib::Request&, httplib::Response& response) {
        if (get_.never) {
            std::unique_lock lock(mutex_);
            // The wait gives up mutex_ while it lasts and ends at shutdown, or after 30 seconds at
            // the latest.
            changed_.wait_for(lock, std::chrono::seconds(30), [this] { return stopping_; });
            return;
        }
        response.set_content(get_.body, get_.contentType);
    });
    server_->Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex_);
        // Counted before any hold, refusal or parsing, so WaitForPosts also sees requests that
        // never add an event.
        ++posts_;
        changed_.notify_all();
        if (holding_) {
            // Other requests and SetHolding can still take mutex_ during this wait. If the 30
            // seconds run out while holding is still on, the request is handled as usual.
            changed_.wait_for(lock, std::chrono::seconds(30), [this] { return stopping_ || !holding_; });
            if (stopping_) return;
        }
        if (!accepting_) {
            response.status = 503;
            return;
        }
        // With exceptions switched off, bad JSON comes back as a discarded value and gets a 400,
        // as does a batch without "events".
        const nlohmann::json batch = nlohmann::json::parse(request.body, nullptr, false);
        if (batch.is_discarded() || !batch.contains("events")) {
            response.status = 400;
            return;
        }
        // Each event is a copy stamped with its batch's service: a batch from "a" with two events
        // is stored as two entries, both with service "a".
        for (nlohmann::json event : batch["events"]) {
            event["service"] = batch.value("service", "");
            events_.push_back(std::move(event));
        }
        changed_.notify_all();
        response.set_content(answer_, "application/json");
    });
    server_->set_tcp_nodelay(true);
    // Binding is separate from listening, so the port is known before the thread starts.
    if (port == 0) {
        port_ = server_->bind_to_any_port("127.0.0.1");
    } else if (server_->bind_to_port("127.0.0.1", port)) {
        port_ = port;
    }
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// Held handlers are released before stop and join, which would otherwise have to wait for them.
// Setting the flag under mutex_ keeps a handler from missing the wake-up between its check and its
// wait.
LocalServer::~LocalServer() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    server_->stop();
    thread_.join();
}

std::string LocalServer::Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

// Binding with port 0 makes the system choose a port, getsockname reads it back, and the close
// gives it up again.
int LocalServer::FreePort() {
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(probe);
    return ntohs(address.sin_port);
}

void LocalServer::SetAnswer(std::string body) {
    std::lock_guard lock(mutex_);
    answer_ = std::move(body);
}

void LocalServer::SetHolding(bool holding) {
    {
        std::lock_guard lock(mutex_);
        holding_ = holding;
    }
    changed_.notify_all();
}

std::vector<nlohmann::json> LocalServer::Events() const {
    std::lock_guard lock(mutex_);
    return events_;
}

// Works on the copy from Events() and takes no lock itself, since mutex_ is not recursive and a
// second lock would deadlock.
std::vector<std::string> LocalServer::Names(const std::string& service) const {
    std::vector<std::string> names;
    for (const auto& event : Events()) {
        if (event["service"] == service) names.push_back(event["name"]);
    }
    return names;
}

std::size_t LocalServer::Posts() const {
    std::lock_guard lock(mutex_);
    return posts_;
}

// The count is checked before waiting, so events that have already arrived return true at once,
// even with a limit of zero.
bool LocalServer::WaitForEvents(std::size_t count, std::chrono::milliseconds limit) const {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, limit, [&] { return events_.size() >= count; });
}

bool LocalServer::WaitForPosts(std::size_t count, std::chrono::milliseconds limit) const {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, limit, [&] { return posts_ >= count; });
}

}  // namespace huefall::test
