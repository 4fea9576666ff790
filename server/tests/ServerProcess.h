#pragma once
#include <string>
#include <sys/types.h>

#include "ServerSettings.h"

namespace huefall::server::test {

// huefall-server as its own process, for what only a real process shows (a SIGKILL).
class ServerProcess {
public:
    ServerProcess(const ServerSettings& settings, int port);
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    // True once the server answers its health check (within a few seconds).
    bool WaitUntilServing();
    void Kill();  // SIGKILL, and reaped
    static int FreePort();

private:
    pid_t pid_ = -1;
    int port_;
};

}  // namespace huefall::server::test
