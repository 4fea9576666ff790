/*
 * Launches the server program with posix_spawn, waits for its health check and ends it, by SIGTERM
 * in the destructor or SIGKILL in Kill. Both then wait for the process to exit, so no zombie is
 * left and a successor starts only after it is gone. A pid_ above 0 means there is a child still
 * to be ended.
 */
#include "ServerProcess.h"

#include <chrono>
#include <csignal>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <vector>

#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

extern char** environ;

namespace huefall::server::test {

ServerProcess::ServerProcess(const ServerSettings& settings, int port) : port_(port) {
    std::vector<std::string> args = {HUEFALL_SERVER_PROGRAM, "--port", std::to_string(port), "--catalogue", settings.catalogue.string()};
    if (settings.database.empty()) args.insert(args.end(), {"--data", settings.dataDir.string()});
    else args.insert(args.end(), {"--database", settings.database});
    std::vector<char*> argv;
    // argv points into args, so args must not change from here on.
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    // posix_spawn returns the error number itself, 0 for success.
    if (posix_spawn(&pid_, argv[0], nullptr, nullptr, argv.data(), environ) != 0) throw std::runtime_error("huefall-server did not start");
}

ServerProcess::~ServerProcess() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
}

bool ServerProcess::WaitUntilServing() {
    httplib::Client client("127.0.0.1", port_);
    client.set_connection_timeout(std::chrono::milliseconds(200));
    // 100 tries with 50 ms between them: about 5 seconds, more if connecting is slow.
    for (int i = 0; i < 100; ++i) {
        if (auto answer = client.Get("/v1/health"); answer && answer->status == 200) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

void ServerProcess::Kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
    // Keeps the destructor from signalling a pid that is already reaped.
    pid_ = -1;
}

int ServerProcess::FreePort() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 asks the system for a free port, which getsockname then reads back.
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    close(fd);
    return ntohs(address.sin_port);
}

}  // namespace huefall::server::test
