/*
 * Handles the program's dealings with the desktop: asking the current engine to quit, handing a
 * web address to the system's opener and telling whether a network is there. Reachability is
 * worked out anew on each request unless an override is set.
 */
#include "engine/Application.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/wait.h>

#include <thread>

#include "engine/Debug.h"
#include "engine/Engine.h"

extern char** environ;

namespace engine {
namespace {
int reachabilityOverride = -1;

bool HasNonLoopbackInterfaceUp() {
    ifaddrs* list = nullptr;
    // A failed query counts as offline.
    if (getifaddrs(&list) != 0) return false;
    bool up = false;
    for (ifaddrs* a = list; a; a = a->ifa_next) {
        // The list can hold entries without an address, so ifa_addr is tested as well. One running
        // interface that is not loopback is enough.
        if (a->ifa_addr && (a->ifa_flags & IFF_UP) && (a->ifa_flags & IFF_RUNNING) && !(a->ifa_flags & IFF_LOOPBACK)) up = true;
    }
    freeifaddrs(list);
    return up;
}
}  // namespace

void Application::Quit() {
    // Does nothing when no engine exists.
    if (Engine::HasCurrent()) Engine::Current().RequestQuit();
}

bool Application::OpenURL(const std::string& url) {
    if (!(url.starts_with("https://") || url.starts_with("http://"))) {
        Debug::LogError("Not opening \"" + url + "\": only web addresses are opened.");
        return false;
    }
    const char* opener = "xdg-open";
    char* argv[] = {const_cast<char*>(opener), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    // posix_spawnp returns an error number, with 0 for success, and looks the opener up in PATH.
    // Success means that the opener was started, not that a page was shown.
    if (posix_spawnp(&pid, opener, nullptr, nullptr, argv, environ) != 0) {
        Debug::LogError("Cannot open " + url + ": no desktop opener (xdg-open) was found.");
        return false;
    }
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();  // no zombie left behind
    return true;
}

NetworkReachability Application::internetReachability() {
    if (reachabilityOverride >= 0) return static_cast<NetworkReachability>(reachabilityOverride);
    return HasNonLoopbackInterfaceUp() ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

void Application::SetReachabilityOverride(int value) { reachabilityOverride = value; }

}  // namespace engine
