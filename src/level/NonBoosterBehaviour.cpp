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
    // Summed in double with a little slack: 150 float steps of 1/150 end just short of 1, and a
    // leg would take one frame too many and drift against the clock.
    constexpr double kSlack = 1e-9;
    double t = 0;
    const double rate = 1.0 / time;
    do {
        t += static_cast<double>(engine::Time::deltaTime()) * rate;
        if (t >= 1 - kSlack) t = 1;
        const float k = static_cast<float>(std::clamp(t, 0.0, 1.0));
        // a + (b - a) * 1 need not be b in floats: the last step sets b itself.
        thisTransform.SetPosition(t >= 1 ? destination : source + (destination - source) * k);
        co_await engine::NextFrame{};
    } while (t < 1);
}

}  // namespace huefall
