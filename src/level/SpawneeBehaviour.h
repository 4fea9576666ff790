#pragma once
#include <memory>

#include "data/SpawneeBall.h"
#include "engine/Behaviour.h"

namespace huefall {

// What every ball carries: the spawn record it was made from.
class SpawneeBehaviour : public engine::Behaviour {
public:
    std::shared_ptr<SpawneeBall> SpawnBallInstance;

    void Intialize(std::shared_ptr<SpawneeBall> spawneBall) { SpawnBallInstance = std::move(spawneBall); }
};

}  // namespace huefall
