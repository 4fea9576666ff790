#pragma once
#include "data/ServiceSettings.h"

namespace huefall::test {

// The run's service settings at the game's defaults, registered while this lives, so the
// services below the flow can be tested without the flow's game manager.
class RunServiceSettings : public ServiceSettings {
public:
    RunServiceSettings() {
        SetDefaults();
        Register();
    }
};

}  // namespace huefall::test
