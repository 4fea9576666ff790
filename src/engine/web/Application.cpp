#include "engine/Application.h"

#include <emscripten.h>

#include "engine/Debug.h"
#include "engine/Engine.h"

// In the page, web addresses open in a new tab and the network is what the browser says it is.
namespace engine {
namespace {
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
    EM_ASM({ window.open(UTF8ToString($0), "_blank", "noopener"); }, url.c_str());
    return true;
}

NetworkReachability Application::internetReachability() {
    if (reachabilityOverride >= 0) return static_cast<NetworkReachability>(reachabilityOverride);
    const bool online = EM_ASM_INT({ return navigator.onLine ? 1 : 0; });
    return online ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

void Application::SetReachabilityOverride(int value) { reachabilityOverride = value; }

}  // namespace engine
