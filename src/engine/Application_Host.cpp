/*
 * Starts the desktop's opener as a child process for a web address and judges reachability from
 * the flags of the network interfaces.
 */
#include "engine/Application.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/wait.h>

#include <thread>

#include "engine/Debug.h"

extern char** environ;

namespace engine {

// The desktop's opener, with the address as one argument, never through a shell.
bool Application::OpenWebAddress(const std::string& url) {
    const char* opener = "xdg-open";
    // The argument list must end in a null pointer.
    char* argv[] = {const_cast<char*>(opener), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, opener, nullptr, nullptr, argv, environ) != 0) {
        Debug::LogError("Cannot open " + url + ": no desktop opener (xdg-open) was found.");
        return false;
    }
    // waitpid blocks until the opener exits, so it gets its own thread; pid is captured by value
    // because this call has returned by then.
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();  // no zombie left behind
    return true;
}

NetworkReachability Application::HostReachability() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
    bool up = false;
    for (ifaddrs* a = list; a; a = a->ifa_next) {
        // ifa_addr may be null, and loopback is left out because it is up even without a network.
        if (a->ifa_addr && (a->ifa_flags & IFF_UP) && (a->ifa_flags & IFF_RUNNING) && !(a->ifa_flags & IFF_LOOPBACK)) up = true;
    }
    freeifaddrs(list);
    return up ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

}  // namespace engine
