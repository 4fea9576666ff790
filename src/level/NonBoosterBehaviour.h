#pragma once
#include <memory>

#include "data/GameNonBoosters.h"
#include "engine/Behaviour.h"
#include "engine/Task.h"
#include "engine/Vector.h"

namespace engine {
class Transform;
}

namespace huefall {

// Base of every object a level layout places: it holds the layout record the object was made
// from (the catalogue's own record, shared) and gives the shared back-and-forth motion.
class NonBoosterBehaviour : public engine::Behaviour {
public:
    std::shared_ptr<GameNonBoosters> gameNonBoosters;

    void Intialize(std::shared_ptr<GameNonBoosters> gameNonBooster) { gameNonBoosters = std::move(gameNonBooster); }

    // Endless motion between where the object stands at the first step and the record's
    // (MovingPosX, MovingPosY), 2.5 s each way, on game time.
    engine::Task MoveObject();
    // One leg from source to destination in `time` seconds; lands exactly on the destination.
    static engine::Task MovingPosition(engine::Transform& thisTransform, engine::Vector3 source,
                                       engine::Vector3 destination, float time);
};

}  // namespace huefall
