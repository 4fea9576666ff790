#pragma once
#include <string>

namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// The application around the game: quitting, the browser, reachability, screen sleep.
class Application {
public:
    static void Quit();
    // Starts the desktop's opener with the address as one argument, never through a shell.
    // Only http and https addresses are opened; returns false when nothing was started.
    static bool OpenURL(const std::string& url);
    static NetworkReachability internetReachability();
    static void SetReachabilityOverride(int value);  // -1: detect; else a NetworkReachability value
    static inline int sleepTimeout = -2;             // Screen.sleepTimeout: -1 never sleep, -2 system
};

}  // namespace engine
