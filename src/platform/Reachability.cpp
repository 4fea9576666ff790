/*
 * Turns an optional boolean setting into the engine's reachability override.
 */
#include "platform/Reachability.h"

#include "engine/Application.h"
#include "engine/Settings.h"

namespace huefall {

void Reachability::ApplySetting() {
    using engine::NetworkReachability;
    // Reading with opposite defaults reveals a missing setting. True gives yes=true, no=false;
    // false gives the reverse; missing returns each default, so both are true.
    const bool yes = engine::Settings::GetBool(kSetting, true);
    const bool no = !engine::Settings::GetBool(kSetting, false);
    if (yes == no) {  // not given (or not a boolean): detect
        engine::Application::SetReachabilityOverride(-1);
        return;
    }
    const auto answer = yes ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
    engine::Application::SetReachabilityOverride(static_cast<int>(answer));
}

}  // namespace huefall
