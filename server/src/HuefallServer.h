#pragma once
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "ServerSettings.h"

namespace httplib {
class Server;
}

namespace huefall::server {

struct ServerCore;
class StaticFolder;

// The whole server: storage opened from the settings, the routes mounted, the port bound. Run()
// serves until Stop(); the tests run it on a thread of their own.
class HuefallServer {
public:
    using Log = std::function<void(const std::string&)>;

    // Throws std::runtime_error with a sentence when the storage or the catalogue cannot be opened.
    HuefallServer(const ServerSettings& settings, Log log);
    ~HuefallServer();

    // Binds the port (0: any free one); throws when it cannot.
    int Bind();
    void Run();
    void Stop();
    bool Running() const;
    ServerCore& core() { return *core_; }

private:
    void Maintain();

    ServerSettings settings_;
    Log log_;
    std::unique_ptr<ServerCore> core_;
    std::unique_ptr<StaticFolder> page_;  // the browser build, when served; outlives the routes
    std::unique_ptr<StaticFolder> dashboard_;  // before http_: its routes use it until the end
    std::unique_ptr<httplib::Server> http_;
    std::thread maintenance_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::atomic<bool> runEntered_{false}, runEnded_{false};
};

}  // namespace huefall::server
