#include "level/NonBoosterBehaviour.h"

#include <algorithm>

#include "data/GameConstants.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace huefall {

engine::Task NonBoosterBehaviour::MoveObject() {
    engine::Transform& own = transform();
    const engine::Vector3 a = own.position();
    const engine::Vector3 b{gameNonBoosters->MovingPosX(), gameNonBoosters->MovingPosY(), a.z};
    for (;;) {
        co_await MovingPosition(own, a, b, GameConstants::PointTwoFiveConstant);
        co_await MovingPosition(own, b, a, GameConstants::PointTwoFiveConstant);
    }
}

engine::Task NonBoosterBehaviour::MovingPosition(engine::Transform& thisTransform, engine::Vector3 source,
                                                 engine::Vector3 destination, float time) {
    float t = 0;
    const float rate = 1.0f / time;
    do {
        t += engine::Time::deltaTime() * rate;
        const float k = std::clamp(t, 0.0f, 1.0f);
        thisTransform.SetPosition(source + (destination - source) * k);
        co_await engine::NextFrame{};
    } while (t < 1);
}

}  // namespace huefall
