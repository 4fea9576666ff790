#pragma once
#include "engine/Behaviour.h"

namespace huefall {

// The seconds left before drawing is on, shown large on the play area between the start press
// and the first ball. A stroke refused meanwhile makes the number jump, so the player sees why.
// It sits on an object with a TextMesh, hidden until Begin.
class StartCountdown : public engine::Behaviour {
public:
    float jumpScale = 1;     // the number's scale at the start of a jump
    float jumpSeconds = 0;   // how long it takes back to its size

    void Begin(float seconds);
    void End();
    // A stroke was refused while it counts.
    void Jump();
    bool Counting() const { return counting_; }
    float SecondsLeft() const { return left_; }

    void Update() override;

private:
    void Show();

    bool counting_ = false;
    float left_ = 0;
    float jumpLeft_ = 0;
};

}  // namespace huefall
