#pragma once
#include "engine/Behaviour.h"

namespace huefall {

// Esc on the main screen closes the panel on top, as its close button does (every panel of the
// screen carries one named "Close"). With no panel open the home view stays: the screen has no
// back button, and quitting is the exit button's choice, not a stray key's.
class MainScreenBackKey : public engine::Behaviour {
public:
    static constexpr const char* kCloseButton = "Close";

    void Update() override;
    // Clicks the topmost close button that can be clicked; false when there is none.
    static bool CloseTopPanel();
};

}  // namespace huefall
