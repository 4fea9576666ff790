/*
 * Puts checks in front of the running engine and the host-specific half of the class.
 */
#include "engine/Application.h"

#include "engine/Debug.h"
#include "engine/Engine.h"

namespace engine {
namespace {
// Shared by the whole process; any negative value means the host is asked.
int reachabilityOverride = -1;
}  // namespace

void Application::Quit() {
    if (Engine::HasCurrent()) Engine::Current().RequestQuit();
}

bool Application::OpenURL(const std::string& url) {
    if (!(url.starts_with("https://") || url.starts_with("http://"))) {
        Debug::LogError("Not opening \"" + url + "\": only web addresses are opened.");
        return false;
    }
    return OpenWebAddress(url);
}

NetworkReachability Application::internetReachability() {
    // The value is cast without a range check: 1 reads as ReachableViaCarrierDataNetwork.
    if (reachabilityOverride >= 0) return static_cast<NetworkReachability>(reachabilityOverride);
    return HostReachability();
}

void Application::SetReachabilityOverride(int value) { reachabilityOverride = value; }

}  // namespace engine
