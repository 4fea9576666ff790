/*
 * Runs a local HTTP server on a thread of its own for as long as the object lives. The constructor
 * returns once the server is running, so Url can be used at once, and the destructor frees held
 * requests before it joins the thread.
 */
#include "GeoServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

#include <httplib.h>

namespace huefall::test {

GeoServer::GeoServer(Answer answer) : answer_(std::move(answer)), server_(std::make_unique<httplib::Server>()) {
    server_->Get(".*", [this](const httplib::Request&, httplib::Response& response) {
        if (answer_.never) {
            std::unique_lock lock(mutex_);
            // The flag is checked under the mutex before waiting, so a stop that came earlier is
            // not missed; 30 seconds is the upper bound.
            released_.wait_for(lock, std::chrono::seconds(30), [this] { return stopping_; });
            return;
        }
        response.set_content(answer_.body, answer_.contentType);
    });
    // Binding comes before the thread starts, so port_ is fixed before anyone can read it.
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

GeoServer::~GeoServer() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    // Wakes held handlers first, since a request still waiting would delay the shutdown.
    released_.notify_all();
    server_->stop();
    thread_.join();
}

std::string GeoServer::Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/json"; }

std::string GeoServer::RefusingUrl() {
    // A port taken and given back at once: free, and nothing listens there.
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays 0, which lets the system choose a free one; getsockname then reads it back.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(probe);
    return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/json";
}

}  // namespace huefall::test
