#pragma once
#include "level/NonBoosterBehaviour.h"

namespace huefall {

// A bar that moves back and forth and erases the lines it meets unless it is coated.
class MovingRigidBar : public NonBoosterBehaviour {
public:
    bool IsLineRemovaleActive() const { return isLineRemovaleActive; }
    void IsLineRemovaleActive(bool value) { isLineRemovaleActive = value; }

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    bool isLineRemovaleActive = false;
};

}  // namespace huefall
