#pragma once
#include "engine/Behaviour.h"

namespace huefall {

// The keyboard on the level screen. Esc or P while the level runs pauses it as a tap on the play
// field does (and under the same rule: not while a panel or a booster action holds the screen);
// either key on the pause panel resumes. Esc on the win or loss panel goes home, as the panel's
// home button does. Lives beside the level screen's controller.
class LevelKeys : public engine::Behaviour {
public:
    void Update() override;
};

}  // namespace huefall
