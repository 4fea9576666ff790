#pragma once
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace huefall::test {

// A real HTTP server on 127.0.0.1 standing in for the geolocation service: it answers every GET
// with the body given, or holds the request without answering until it is stopped.
class GeoServer {
public:
    struct Answer {
        std::string body;
        std::string contentType = "application/json";
        bool never = false;  // hold the request, answer nothing
    };

    explicit GeoServer(Answer answer);
    ~GeoServer();
    std::string Url() const;

    // An address on 127.0.0.1 where nothing listens.
    static std::string RefusingUrl();

private:
    Answer answer_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::condition_variable released_;
    bool stopping_ = false;
};

}  // namespace huefall::test
