#include "engine/Application.h"

#include <emscripten.h>

// In the page, web addresses open in a new tab and the network is what the browser says it is.
namespace engine {

bool Application::OpenWebAddress(const std::string& url) {
    EM_ASM({ window.open(UTF8ToString($0), "_blank", "noopener"); }, url.c_str());
    return true;
}

NetworkReachability Application::HostReachability() {
    const bool online = EM_ASM_INT({ return navigator.onLine ? 1 : 0; });
    return online ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

}  // namespace engine
