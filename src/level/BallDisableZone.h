#pragma once
#include "engine/Behaviour.h"

namespace huefall {

// A zone that takes balls away, such as the one below the play area. A ball removes itself when
// it enters (its own contact rules run first); the zone removes whatever else falls in that a
// ball's rules would not: a falling body without a working ball behaviour.
class BallDisableZone : public engine::Behaviour {
public:
    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace huefall
