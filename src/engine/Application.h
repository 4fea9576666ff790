#pragma once
#include <string>

namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// The application around the game: quitting, the browser, reachability, screen sleep.
class Application {
public:
    static void Quit();
    // Opens the address in the desktop's browser (the desktop's opener, never through a shell).
    // Only http and https addresses are opened; returns false when nothing was started.
    static bool OpenURL(const std::string& url);
    static NetworkReachability internetReachability();
    static void SetReachabilityOverride(int value);  // -1: detect; else a NetworkReachability value
    static inline int sleepTimeout = -2;             // Screen.sleepTimeout: -1 never sleep, -2 system

private:
    // What the host does (Application_Host.cpp; the browser's in web/): open a checked address, and
    // tell whether a network is up.
    static bool OpenWebAddress(const std::string& url);
    static NetworkReachability HostReachability();
};

}  // namespace engine
